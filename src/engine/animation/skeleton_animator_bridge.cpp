/*
 * Compares the animator's entry count with the last one seen and, on a new entry, starts, keeps or
 * clears the animation on one skeleton track.
 */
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
    // Taken before m_State is overwritten: the same index with a new count means the state was
    // entered again, so its animation restarts.
    const bool reentered = animator->currentState() == m_State;
    m_State = animator->currentState();
    const AnimatorState& state = animator->controller()->states[m_State];
    const SkeletonData* data = skeleton.skeletonData().get();
    if (!data) return;
    if (state.animation.empty()) {
        skeleton.ClearTrack(m_Track);
        return;
    }
    const SkeletonClip* clip = data->FindAnimation(state.animation);
    if (!clip) {
        // insert succeeds only the first time for a name, which limits the warning to one per
        // state.
        if (m_Missing.insert(state.name).second) {
            Log::Warning("Skeleton " + data->name + " has no animation for the animator state \"" + state.name + "\"");
        }
        skeleton.ClearTrack(m_Track);
        return;
    }
    // The clip keeps both its clock and its earlier time scale.
    if (!reentered && skeleton.CurrentAnimation(m_Track) == state.animation) return;
    skeleton.SetAnimation(m_Track, state.animation, state.loop);
    float scale = state.speed * animator->speed;
    // A 2 second clip in a 1 second state at speed 1 gets scale 2 and ends with the state. Zero
    // lengths are left out, which also avoids dividing by zero.
    if (!state.loop && state.length > 0 && clip->duration > 0) scale *= clip->duration / state.length;
    skeleton.SetTrackTimeScale(m_Track, scale);
}

} // namespace Engine
