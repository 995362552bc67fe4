#pragma once

#include "engine/scene/world.h"
#include "engine/tween/tween_core.h"

#include <memory>
#include <vector>

namespace Engine {

/// Runs the free-standing tweens of one world in the AfterUpdate phase (after Update, before
/// routines, so a routine sees a completion in the frame it happens). A tween made during a
/// frame starts in that frame's pass without moving; its clock runs from the next frame.
class TweenSystem final : public WorldSubsystem {
public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The world's tween system, made on first use.
    static TweenSystem& Of(World& world);

    void Add(std::shared_ptr<TweenCore> tween);
    /// Ends (or completes) every running tween whose target or link is `object`, and every
    /// sequence with such a member. Returns how many.
    int KillTweensOf(const Object* object, bool complete);
    /// Free-standing tweens still running; members of a sequence count with their sequence.
    size_t activeCount() const;

private:
    void Tick();
    /// Drops ended tweens and sequence members from the list; no allocation once warmed up.
    void Compact();

    World& m_World;
    int m_Handler;
    std::vector<std::shared_ptr<TweenCore>> m_Tweens;
    std::vector<std::shared_ptr<TweenCore>> m_Ended; // scratch for Compact, keeps its capacity
};

} // namespace Engine
