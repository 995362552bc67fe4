/*
 * Runs the timeline of one tween: delay, loops, callbacks and end. Advance adds frame time,
 * GotoElapsed moves to an absolute time that includes the delay, Locate turns the time after the
 * delay into a loop and a fraction, and ApplyAt eases that for the subclass to apply. Callbacks
 * may kill or restart the tween in mid-move, so End and Rewind raise m_Generation, and GotoElapsed
 * stops once its own copy is out of date.
 */
#include "engine/tween/tween_core.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void TweenCore::SetDuration(float seconds) {
    // Written as a negation so that NaN, which fails every comparison, is caught too.
    if (!(seconds >= 0.0f)) {
        Log::Warning("A tween duration must be zero or more seconds; using 0");
        seconds = 0.0f;
    }
    m_Duration = seconds;
}

void TweenCore::SetDelay(float seconds) { m_Delay = seconds > 0.0f ? seconds : 0.0; }

void TweenCore::SetLoops(int count, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 becomes one loop.
    m_Loops = count < 0 ? -1 : std::max(count, 1);
    m_LoopType = type;
}

void TweenCore::SetTarget(const Object* target) {
    m_Target = target;
    m_TargetToken = target ? target->token() : nullptr;
}

void TweenCore::SetLink(const Object* object) {
    m_Link = object;
    m_LinkToken = object ? object->token() : nullptr;
}

void TweenCore::From() { Log::Warning("From() applies to property tweens only"); }

// Warns as a side effect, so callers test m_Active first and an ended tween stays quiet.
bool TweenCore::ControlledBySequence() const {
    if (m_Nested) Log::Warning("A tween inside a sequence is controlled through its sequence");
    return m_Nested;
}

void TweenCore::Pause() {
    if (m_Active && !ControlledBySequence()) m_Playing = false;
}

void TweenCore::Play() {
    if (m_Active && !ControlledBySequence()) m_Playing = true;
}

void TweenCore::Restart() {
    if (!m_Active || ControlledBySequence()) return;
    Rewind();
    m_Playing = true;
}

void TweenCore::Kill(bool complete) {
    if (!m_Active || ControlledBySequence()) return;
    // Completing may already end the tween; the second End then returns at once, and m_OnKill runs
    // only once.
    if (complete) Complete();
    End();
}

void TweenCore::Complete() {
    if (!m_Active || ControlledBySequence()) return;
    if (!TargetsAlive()) {
        End();
        return;
    }
    // An endless tween completes at the end of its current loop: with a duration of 2 and position
    // 5, Locate gives loop 2, so m_Loops becomes 3 and the jump goes to 6.
    if (m_Loops < 0) {
        double position = std::max(0.0, m_Elapsed - m_Delay);
        m_Loops = static_cast<int>(m_Duration > 0 ? Locate(position).loop + 1 : m_CompletedLoops + 1);
    }
    GotoElapsed(FullLength());
}

float TweenCore::Elapsed(bool includeLoops) const {
    double position = std::max(0.0, m_Elapsed - m_Delay);
    if (includeLoops || m_Duration <= 0) return static_cast<float>(position);
    return static_cast<float>(Locate(position).fraction * m_Duration);
}

float TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) return static_cast<float>(m_Duration);
    if (m_Loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(m_Duration * m_Loops);
}

bool TweenCore::TargetsAlive() const {
    // A missing token counts as alive, so a tween without target or link keeps running.
    return (!m_TargetToken || m_TargetToken->alive) && (!m_LinkToken || m_LinkToken->alive);
}

bool TweenCore::Concerns(const Object* object) const { return object && (object == m_Target || object == m_Link); }

void TweenCore::Release() {
    m_OnStart = nullptr;
    m_OnUpdate = nullptr;
    m_OnStepComplete = nullptr;
    m_OnComplete = nullptr;
    m_OnKill = nullptr;
}

// False tells the caller to return without touching more state: the tween has ended or been
// rewound, or its target died and it is ended here.
bool TweenCore::Proceed(uint32_t generation) {
    if (!m_Active || generation != m_Generation) return false;
    if (!TargetsAlive()) {
        End();
        return false;
    }
    return true;
}

void TweenCore::End() {
    if (!m_Active) return;
    // State changes before the callbacks run, so a Kill from inside m_OnKill does nothing.
    m_Active = false;
    m_Playing = false;
    ++m_Generation;
    OnEnded();
    if (m_OnKill) m_OnKill();
}

bool TweenCore::Fire(const TweenCallback& callback, uint32_t generation) {
    if (callback) callback();
    return Proceed(generation);
}

double TweenCore::FullLength() const {
    if (m_Loops < 0) return std::numeric_limits<double>::infinity();
    return m_Delay + m_Duration * m_Loops;
}

TweenCore::Position TweenCore::Locate(double position) const {
    if (m_Duration <= 0) {
        // Zero-length loops: all at once, or one per update when endless.
        if (m_Loops < 0) return {m_CompletedLoops + 1, 0.0, false};
        return {m_Loops - 1, 1.0, true};
    }
    // The very end belongs to the last loop: 3 loops of 2 seconds at position 6 give loop 2,
    // fraction 1, not loop 3, fraction 0.
    if (m_Loops >= 0 && position + kTolerance >= m_Duration * m_Loops) return {m_Loops - 1, 1.0, true};
    // The tolerance moves a position just short of a boundary into the next loop; its fraction
    // would then be slightly negative, hence the clamp.
    auto loop = static_cast<int64_t>(std::floor((position + kTolerance) / m_Duration));
    double fraction = std::clamp((position - static_cast<double>(loop) * m_Duration) / m_Duration, 0.0, 1.0);
    return {loop, fraction, false};
}

void TweenCore::ApplyAt(int64_t loop, double fraction) {
    // Odd yoyo loops mirror the fraction before easing, so the way back retraces the same curve:
    // 0.25 into loop 1 evaluates at 0.75.
    bool backwards = m_LoopType == LoopType::Yoyo && loop % 2 == 1;
    auto t = static_cast<float>(backwards ? 1.0 - fraction : fraction);
    ApplyEased(Easing::Evaluate(m_Ease, t), loop);
}

void TweenCore::Advance(double dt) {
    if (!m_Active || m_Nested) return;
    // Checked before m_Playing, so a paused tween also ends with its target.
    if (!TargetsAlive()) {
        End();
        return;
    }
    if (m_Playing) GotoElapsed(m_Elapsed + dt);
}

void TweenCore::GotoElapsed(double elapsed) {
    if (!m_Active) return;
    elapsed = std::clamp(elapsed, 0.0, FullLength());
    // Staying at the same time is skipped only after the start; a tween with no delay must still
    // start at time 0.
    if (m_Started && elapsed == m_Elapsed) return;
    const uint32_t generation = m_Generation;
    const bool backwards = elapsed < m_Elapsed;
    m_Elapsed = elapsed;

    double position = elapsed - m_Delay;
    if (position + kTolerance < 0) {
        // Moved back into the delay, the value returns to its start, which is kept and not read
        // again.
        if (backwards && m_Initialized) {
            m_CompletedLoops = 0;
            m_Completed = false;
            ApplyStart();
        }
        return;
    }
    position = std::max(position, 0.0);
    // A property tween's From() sets m_Initialized itself, so Startup does not overwrite the ends
    // it swapped.
    if (!m_Initialized) {
        m_Initialized = true;
        Startup();
        if (!Proceed(generation)) return;
    }
    if (!m_Started) {
        m_Started = true;
        if (!Fire(m_OnStart, generation)) return;
    }

    const Position at = Locate(position);
    // Moving back lowers the count without callbacks, so those loops are reported again on the
    // next way forward.
    if (backwards) {
        m_CompletedLoops = at.loop;
        m_Completed = false;
    }
    // One long step can cross several loops, and each is reported before the new value is applied.
    // The last loop is left to the completion block below, as Locate stays on it at the end.
    while (!backwards && m_CompletedLoops < at.loop) {
        OnLoopFinished(m_CompletedLoops);
        if (!Proceed(generation)) return;
        ++m_CompletedLoops;
        if (!Fire(m_OnStepComplete, generation)) return;
    }
    ApplyAt(at.loop, at.fraction);
    if (!Proceed(generation)) return;
    if (!Fire(m_OnUpdate, generation)) return;
    if (at.done && !backwards && !m_Completed) {
        m_Completed = true;
        if (!Fire(m_OnStepComplete, generation)) return;
        if (!Fire(m_OnComplete, generation)) return;
        // A nested tween stays active after completing, so that it can still be moved back.
        if (!m_Nested) End();
    }
}

void TweenCore::Rewind() {
    // Stops a GotoElapsed that is still running when a callback calls Restart. m_Initialized stays
    // set, so the next run reuses the start value, though it waits out the delay again.
    ++m_Generation;
    if (m_Initialized && TargetsAlive()) ApplyStart();
    m_Elapsed = 0;
    m_CompletedLoops = 0;
    m_Started = false;
    m_Completed = false;
}

} // namespace Engine
