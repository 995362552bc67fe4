#pragma once

#include "engine/tween/tween_core.h"

#include <memory>
#include <vector>

namespace Engine {

/// A timeline of tweens and callbacks, played as one tween: it has its own delay, loops, ease
/// (linear by default) and callbacks, and drives its members, which no longer update on their
/// own. It ends when any member's target dies. Members are added before it starts; set their
/// options before adding them.
///
/// Traps: a yoyo leg played backwards runs no member callbacks and no inserted callbacks.
/// Incremental loops replay like Restart loops. An endless member plays once.
class TweenSequence final : public TweenCore {
public:
    TweenSequence();

    /// At the current end of the timeline.
    void Append(std::shared_ptr<TweenCore> tween);
    /// At the start time of the member, interval or callback added last.
    void Join(std::shared_ptr<TweenCore> tween);
    /// At `seconds` from the start of the timeline.
    void Insert(float seconds, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    /// Moves everything added so far later by `seconds`.
    void PrependInterval(float seconds);
    void AppendCallback(TweenCallback callback);
    void InsertCallback(float seconds, TweenCallback callback);

    bool TargetsAlive() const override;
    bool Concerns(const Object* object) const override;
    bool Contains(const TweenCore* tween) const override;
    void Release() override;

protected:
    void ApplyEased(float eased, int64_t loop) override;
    void ApplyStart() override;
    void OnLoopFinished(int64_t loop) override;
    void OnEnded() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween; // or a callback
        TweenCallback callback;
    };
    bool CanChange() const;
    bool Accepts(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double start, std::shared_ptr<TweenCore> tween, TweenCallback callback);
    /// Moves the timeline to `time` seconds; false when a callback ended or rewound the sequence.
    bool DriveTo(double time);

    std::vector<Item> m_Items; // by start time, then in order of adding
    double m_Time = -1;        // timeline position; below zero before the first drive of a loop
    double m_LastStart = 0;
};

} // namespace Engine
