#include "engine/animation/skeleton_animator_bridge.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"

namespace Engine {

SkeletonAnimatorBridge::SkeletonAnimatorBridge(Animator* animator, int track) : m_Animator(animator), m_Track(track) {}

void SkeletonAnimatorBridge::Sync(SkeletonAnimation& skeleton) {
    const Animator* animator = m_Animator.get();
    if (!animator || !animator->controller() || animator->currentState() < 0) return;
    if (animator->stateEntries() == m_SeenEntries) return;
    m_SeenEntries = animator->stateEntries();
    const AnimatorState& state = animator->controller()->states[animator->currentState()];
    const SkeletonData* data = skeleton.skeletonData().get();
    if (!data) return;
    if (!data->FindAnimation(state.name)) {
        if (m_Missing.insert(state.name).second) {
            Log::Warning("Skeleton " + data->name + " has no animation for the animator state \"" + state.name + "\"");
        }
        skeleton.ClearTrack(m_Track);
        return;
    }
    skeleton.SetAnimation(m_Track, state.name, state.loop);
    skeleton.SetTrackTimeScale(m_Track, state.speed * animator->speed);
}

} // namespace Engine
