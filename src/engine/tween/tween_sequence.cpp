/*
 * Plays a time-sorted list of tweens and callbacks as a single tween. While the sequence is being
 * built, Place files each entry and stretches the duration to cover it. During play the base class
 * hands eased progress to ApplyEased, which turns it into a timeline position, and DriveTo moves
 * the members there. DriveTo compares that position with m_Time, the last one reached, to learn
 * the direction and which callbacks were crossed.
 */
#include "engine/tween/tween_sequence.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Engine {

// An ease on the sequence warps the time of the whole timeline, so the base default, OutQuad,
// would slow every member towards the end.
TweenSequence::TweenSequence() { m_Ease = Ease::Linear; }

bool TweenSequence::CanChange() const {
    if (IsActive() && !m_Initialized) return true;
    Log::Warning("A sequence cannot change once it has started or ended");
    return false;
}

// The null test comes first because the later tests dereference the tween. Contains searches
// nested sequences too, so a cycle is refused at any depth; with one, Contains itself would
// recurse without end.
bool TweenSequence::Accepts(const std::shared_ptr<TweenCore>& tween) const {
    const char* problem = nullptr;
    if (!tween || !tween->IsActive()) {
        problem = "An empty or ended tween cannot join a sequence";
    } else if (tween->m_Nested) {
        problem = "A tween can belong to one sequence only";
    } else if (tween->m_Started || tween->m_Elapsed > 0) {
        problem = "A tween that has already started cannot join a sequence";
    } else if (tween.get() == this || tween->Contains(this)) {
        problem = "A sequence cannot contain itself";
    }
    if (problem) Log::Warning(problem);
    return problem == nullptr;
}

// A negative start counts as zero. On a timeline of 2 s, a tween of 1 s placed at 0.5 leaves the
// duration at 2, while one placed at 1.5 stretches it to 2.5.
void TweenSequence::Place(double start, std::shared_ptr<TweenCore> tween, TweenCallback callback) {
    start = std::max(start, 0.0);
    double length = 0;
    if (tween) {
        if (tween->m_Loops < 0) {
            Log::Warning("An endless tween inside a sequence plays once");
            tween->m_Loops = 1;
        }
        tween->m_Nested = true;
        // The length is taken once, so a delay or loop count changed on the member later does not
        // move the sequence's end.
        length = tween->FullLength();
    }
    // upper_bound lands after entries with the same start, which keeps ties in the order they were
    // added.
    auto at = std::upper_bound(m_Items.begin(), m_Items.end(), start,
                               [](double s, const Item& item) { return s < item.start; });
    m_Items.insert(at, Item{start, std::move(tween), std::move(callback)});
    m_Duration = std::max(m_Duration, start + length);
    m_LastStart = start;
}

void TweenSequence::Append(std::shared_ptr<TweenCore> tween) {
    if (CanChange() && Accepts(tween)) Place(m_Duration, std::move(tween), nullptr);
}

void TweenSequence::Join(std::shared_ptr<TweenCore> tween) {
    if (CanChange() && Accepts(tween)) Place(m_LastStart, std::move(tween), nullptr);
}

void TweenSequence::Insert(float seconds, std::shared_ptr<TweenCore> tween) {
    if (CanChange() && Accepts(tween)) Place(seconds, std::move(tween), nullptr);
}

void TweenSequence::AppendInterval(float seconds) {
    if (!CanChange()) return;
    // A Join after an interval starts with the interval, not after it: at duration 2, an interval
    // of 1 gives m_LastStart 2 and duration 3.
    m_LastStart = m_Duration;
    m_Duration += std::max(seconds, 0.0f);
}

void TweenSequence::PrependInterval(float seconds) {
    if (!CanChange()) return;
    double shift = std::max(seconds, 0.0f);
    for (Item& item : m_Items) item.start += shift;
    m_Duration += shift;
    m_LastStart += shift;
}

void TweenSequence::AppendCallback(TweenCallback callback) {
    if (CanChange()) Place(m_Duration, nullptr, std::move(callback));
}

void TweenSequence::InsertCallback(float seconds, TweenCallback callback) {
    if (CanChange()) Place(seconds, nullptr, std::move(callback));
}

bool TweenSequence::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    return std::all_of(m_Items.begin(), m_Items.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

bool TweenSequence::Concerns(const Object* object) const {
    if (TweenCore::Concerns(object)) return true;
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [object](const Item& item) { return item.tween && item.tween->Concerns(object); });
}

bool TweenSequence::Contains(const TweenCore* tween) const {
    return std::any_of(m_Items.begin(), m_Items.end(), [tween](const Item& item) {
        return item.tween && (item.tween.get() == tween || item.tween->Contains(tween));
    });
}

void TweenSequence::Release() {
    TweenCore::Release();
    // A handle held elsewhere can outlive this list, so each member drops its own callbacks before
    // the list is cleared.
    for (Item& item : m_Items) {
        if (item.tween) item.tween->Release();
    }
    m_Items.clear();
}

bool TweenSequence::DriveTo(double time) {
    const uint32_t generation = m_Generation;
    const double from = m_Time;
    // Stored before any callback runs: if one rewinds the sequence, ApplyStart sets m_Time to -1,
    // and a later write here would undo that.
    m_Time = time;
    if (time >= from) {
        for (size_t i = 0; i < m_Items.size(); ++i) {
            Item& item = m_Items[i];
            if (item.start > time + kTolerance) break;
            if (item.tween) {
                // The member gets time on its own clock: at 3 s, one placed at 1 s is sent to 2 s.
                // Members already past their end are driven as well.
                item.tween->GotoElapsed(time - item.start);
            } else if (item.start > from + kTolerance) {
                item.callback();
            } else {
                continue;
            }
            if (!Proceed(generation)) return false;
        }
        return true;
    }
    // Backwards, latest first, so the earliest member's start value is the one left showing.
    for (size_t i = m_Items.size(); i-- > 0;) {
        Item& item = m_Items[i];
        // A member that has not read its start value has shown nothing that needs undoing.
        if (!item.tween || !item.tween->m_Initialized) continue;
        item.tween->GotoElapsed(time - item.start);
        if (!Proceed(generation)) return false;
    }
    return true;
}

void TweenSequence::ApplyEased(float eased, int64_t /*loop*/) { DriveTo(eased * m_Duration); }

void TweenSequence::ApplyStart() {
    for (size_t i = m_Items.size(); i-- > 0;) {
        if (m_Items[i].tween) m_Items[i].tween->Rewind();
    }
    // Back below zero, so callbacks placed at 0 count as crossed in the next play.
    m_Time = -1;
}

void TweenSequence::OnLoopFinished(int64_t loop) {
    bool backwards = m_LoopType == LoopType::Yoyo && loop % 2 == 1;
    // Goes to the exact end of the leg first, so entries there are not lost to a frame that
    // overshoots it. On false a callback has already ended or rewound the sequence, and the resets
    // below must not touch it.
    if (!DriveTo(backwards ? 0.0 : m_Duration)) return;
    if (m_LoopType != LoopType::Yoyo) {
        ApplyStart();
    } else if (backwards) {
        m_Time = -1; // the callbacks at the start run again on the next forward leg
    }
}

void TweenSequence::OnEnded() {
    for (Item& item : m_Items) {
        if (item.tween) item.tween->End();
    }
}

} // namespace Engine
