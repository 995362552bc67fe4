#pragma once

namespace Engine {

/// Holds the frame rate to a target where the display does not: without vsync, when vsync
/// turns out not to wait (software renderers, virtual displays), and whenever the loop asks for
/// fewer frames than the target (vsync only ever waits for the display's refresh). Pure
/// arithmetic on the times it is given, so the window decides how to wait.
class FramePacer {
public:
    /// Consecutive frames faster than 60 % of the target that prove vsync does not wait.
    static constexpr int kFastFramesForProof = 30;

    FramePacer(double targetFps, bool vsync);

    /// The rate of the frames from now on: the target or less (a faster one is held to the
    /// target).
    void SetRate(double fps);

    /// Called after each frame with the time (seconds, monotonic); returns the seconds to wait
    /// before the next frame begins. A frame that was not presented had no vsync to wait for:
    /// the pacer keeps its rate and it says nothing about vsync.
    double WaitAfter(double now, bool presented = true);
    /// True while the pacer itself keeps the rate.
    bool limiting() const { return m_Limiting; }

private:
    double m_TargetInterval;
    double m_Interval; // of the rate asked for now
    bool m_Limiting;
    double m_Next = -1;     // when the next frame is due while limiting
    double m_Previous = -1; // the last present, to watch vsync
    int m_FastFrames = 0;
};

} // namespace Engine
