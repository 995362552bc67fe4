#pragma once

namespace Engine {

/// What the player can see of the window.
enum class WindowActivity {
    Focused,   // shown and taking the keys
    Unfocused, // shown behind or beside another window
    Hidden,    // minimised or hidden: nothing of it is on screen
};

/// How often the frame loop runs and whether its frames are drawn.
struct FrameSchedule {
    double fps = 60;
    bool draw = true;
    bool operator==(const FrameSchedule&) const = default;
};

inline constexpr double kFullFrameRate = 60;
/// Unfocused, or nobody touched anything for a while: 30 still animates smoothly.
inline constexpr double kQuietFrameRate = 30;
/// Hidden: the world keeps its clocks, timers and matches going, nobody sees a frame.
inline constexpr double kHiddenFrameRate = 10;

/// The rule for a frame. `idle`: no input for a while and nothing but the idle animations
/// running (see IdleWatch). `loading`: assets or a scene are loading, which advances once per
/// frame, so a load runs at the full rate whatever the window shows (drawn only when seen).
FrameSchedule ScheduleFrame(WindowActivity activity, bool idle, bool loading);

/// Tells when the player has left the game alone: no input for `kIdleAfterSeconds` while nothing
/// but idle animations plays. Times in seconds on a monotonic clock.
class IdleWatch {
public:
    static constexpr double kIdleAfterSeconds = 2.0;

    /// The player did something (a key, the mouse, a pad, a finger, the window moved or resized).
    void Touched(double now) { m_LastTouch = now; }
    /// `busy`: something plays that wants every frame (a match, a tween, a load); the rate drops
    /// again as soon as it ends, since only the player's input is waited out.
    bool Idle(double now, bool busy) const { return !busy && now - m_LastTouch >= kIdleAfterSeconds; }

private:
    double m_LastTouch = 0;
};

} // namespace Engine
