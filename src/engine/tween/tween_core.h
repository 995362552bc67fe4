#pragma once

#include "engine/object/object.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

enum class LoopType {
    Restart,     // every loop plays from the start again
    Yoyo,        // every second loop plays backwards
    Incremental, // every loop goes on from where the last one ended
};

using TweenCallback = std::function<void()>;

/// Timing, loops, callbacks and lifetime shared by property tweens and sequences. Game code
/// reaches it through a handle; the tween system, or the sequence it belongs to, drives it.
///
/// Traps: a callback may kill, complete or restart any tween (itself included) and create new
/// ones, but must not replace itself while it runs. OnKill runs whenever a tween ends, also after
/// OnComplete and when its target died; OnComplete never runs for a dead target.
class TweenCore {
public:
    /// Float frame deltas: five 0.02 s frames must finish a 0.1 s tween.
    static constexpr double kTolerance = 1e-5;

    virtual ~TweenCore() = default;

    void SetEase(Ease ease) { m_Ease = ease; }
    /// Seconds before the first loop; played again by Restart.
    void SetDelay(float seconds);
    /// `count` -1 loops for ever; 0 counts as 1.
    void SetLoops(int count, LoopType type);
    /// The end value is an offset from the start value. Set it before From.
    void SetRelative(bool relative) { m_Relative = relative; }
    /// Runs on unscaled time, so it plays while the game is paused at time scale 0.
    void SetUnscaledTime(bool unscaled) { m_Unscaled = unscaled; }
    /// Ends the tween silently when `object` is destroyed, like its own target; null unlinks.
    void SetLink(const Object* object);
    /// Plays from the given end value to the current one; the target jumps there at once.
    virtual void From();

    void OnStart(TweenCallback callback) { m_OnStart = std::move(callback); }
    void OnUpdate(TweenCallback callback) { m_OnUpdate = std::move(callback); }
    void OnStepComplete(TweenCallback callback) { m_OnStepComplete = std::move(callback); }
    void OnComplete(TweenCallback callback) { m_OnComplete = std::move(callback); }
    void OnKill(TweenCallback callback) { m_OnKill = std::move(callback); }

    // Control. A tween inside a sequence is controlled through its sequence only.
    void Pause();
    void Play();
    /// Back to the start value, delay included; nothing once the tween has ended.
    void Restart();
    /// Ends the tween; with `complete` it first jumps to its end as Complete does.
    void Kill(bool complete);
    /// Jumps to the end, runs OnComplete and ends. An endless tween ends after its current loop.
    void Complete();

    /// False once the tween has completed or been killed.
    bool IsActive() const { return m_Active; }
    bool IsPlaying() const { return m_Active && m_Playing; }
    bool IsComplete() const { return m_Completed; }
    /// Seconds played after the delay: over all loops, or within the current one.
    float Elapsed(bool includeLoops) const;
    /// Seconds of all loops (infinity when endless), or of one loop; the delay is not included.
    float Duration(bool includeLoops) const;

    /// True while the objects it animates, and its link, live.
    virtual bool TargetsAlive() const;
    /// Whether killing the tweens of `object` ends this one: its target or its link.
    virtual bool Concerns(const Object* object) const;
    virtual bool Contains(const TweenCore* /*tween*/) const { return false; }
    /// Drops the callbacks and accessors once the tween has ended, so captured handles do not
    /// keep each other alive.
    virtual void Release();

protected:
    /// Negative durations count as zero.
    void SetDuration(float seconds);
    void SetTarget(const Object* target);
    /// Reads the start value, the first time the tween starts.
    virtual void Startup() {}
    /// Shows the eased progress of a loop (0 start, 1 end; may overshoot).
    virtual void ApplyEased(float eased, int64_t loop) = 0;
    /// Shows the start value again.
    virtual void ApplyStart() = 0;
    virtual void OnLoopFinished(int64_t /*loop*/) {}
    virtual void OnEnded() {}

    /// Still running the same play after a callback (not ended, not restarted); ends the tween
    /// silently when a callback destroyed its target.
    bool Proceed(uint32_t generation);
    /// Ends the tween now, without OnComplete.
    void End();

    double m_Duration = 0;
    double m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::OutQuad;
    bool m_Relative = false;
    bool m_Initialized = false; // start value read
    uint32_t m_Generation = 0;  // grows when the tween ends or rewinds

private:
    friend class TweenSystem;
    friend class TweenSequence;

    struct Position {
        int64_t loop;
        double fraction; // within the loop, 0..1
        bool done;
    };
    double FullLength() const;
    Position Locate(double position) const;
    void ApplyAt(int64_t loop, double fraction);
    bool Fire(const TweenCallback& callback, uint32_t generation);
    /// One frame of a free-standing tween.
    void Advance(double dt);
    /// Moves to `elapsed` seconds since the start (delay included), forwards or backwards,
    /// running the callbacks that the move crosses.
    void GotoElapsed(double elapsed);
    /// Back to the state before the first update, showing the start value.
    void Rewind();
    bool ControlledBySequence() const;

    const Object* m_Target = nullptr;
    std::shared_ptr<LifeToken> m_TargetToken;
    const Object* m_Link = nullptr;
    std::shared_ptr<LifeToken> m_LinkToken;

    TweenCallback m_OnStart;
    TweenCallback m_OnUpdate;
    TweenCallback m_OnStepComplete;
    TweenCallback m_OnComplete;
    TweenCallback m_OnKill;

    double m_Elapsed = 0; // seconds since the start, delay included
    int64_t m_CompletedLoops = 0;
    int64_t m_CreatedFrame = -1;
    bool m_Unscaled = false;
    bool m_Active = true;
    bool m_Playing = true;
    bool m_Started = false; // OnStart has run for this play
    bool m_Completed = false;
    bool m_Nested = false; // owned and driven by a sequence
};

} // namespace Engine
