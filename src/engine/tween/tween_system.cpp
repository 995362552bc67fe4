/*
 * Advances a world's free-standing tweens once per frame, from a handler on its AfterUpdate phase.
 * Add stamps a tween with the current frame, Tick moves each listed tween by scaled or unscaled
 * time, and Compact then drops those that ended or joined a sequence. Removal waits for the end of
 * the pass, so callbacks can end or add tweens without shifting the indices in use.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

namespace Engine {

TweenSystem::TweenSystem(World& world)
    : m_World(world), m_Handler(world.AddPhaseHandler(FramePhase::AfterUpdate, [this] { Tick(); })) {}

TweenSystem::~TweenSystem() {
    // The handler captures `this`, so it must not outlast the system.
    m_World.RemovePhaseHandler(m_Handler);
    for (auto& tween : m_Tweens) tween->Release();
}

TweenSystem& TweenSystem::Of(World& world) { return world.GetOrAddSubsystem<TweenSystem>(world); }

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    tween->m_CreatedFrame = m_World.clock().frameCount;
    m_Tweens.push_back(std::move(tween));
}

void TweenSystem::Tick() {
    const Clock& clock = m_World.clock();
    // Tweens made by callbacks during the pass wait for the next one.
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = m_Tweens[i].get(); // the list may grow and move while it runs
        double dt = tween->m_Unscaled ? clock.unscaledDeltaTime : clock.frameDeltaTime;
        tween->Advance(tween->m_CreatedFrame == clock.frameCount ? 0.0 : dt);
    }
    Compact();
}

void TweenSystem::Compact() {
    size_t kept = 0;
    for (size_t i = 0; i < m_Tweens.size(); ++i) {
        auto& tween = m_Tweens[i];
        if (!tween->IsActive() || tween->m_Nested) {
            // With A ended and B and C running, A moves to m_Ended, B to slot 0 and C to slot 1,
            // and the list shrinks to two.
            m_Ended.push_back(std::move(tween));
        } else if (kept++ != i) {
            m_Tweens[kept - 1] = std::move(tween);
        }
    }
    m_Tweens.resize(kept);
    // Releasing may run destructors of captured state, which may make tweens: the list is
    // consistent again by now.
    for (auto& tween : m_Ended) {
        // A nested tween only changes owner here; its sequence still needs its callbacks.
        if (!tween->m_Nested) tween->Release();
    }
    m_Ended.clear();
}

int TweenSystem::KillTweensOf(const Object* object, bool complete) {
    if (!object) return 0;
    int ended = 0;
    const size_t count = m_Tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = m_Tweens[i].get();
        // Ended tweens stay listed until the next Compact, so they are skipped and not counted
        // twice.
        if (!tween->IsActive() || tween->m_Nested || !tween->Concerns(object)) continue;
        tween->Kill(complete);
        ++ended;
    }
    return ended;
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                             [](const auto& tween) { return tween->IsActive() && !tween->m_Nested; }));
}

} // namespace Engine
