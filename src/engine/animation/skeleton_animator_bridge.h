#pragma once

#include "engine/object/object.h"

#include <cstdint>
#include <set>
#include <string>

namespace Engine {

class Animator;
class SkeletonAnimation;

/// Lets an animation state machine drive a skeleton: each time the animator enters a state, the
/// skeleton plays the state's animation (AnimatorState::animation, by default the state's name)
/// on the bridge's track, looping when the state loops, at the state's speed times the
/// animator's. A state that does not loop ends at its length, so its animation is fitted to that
/// length: its moments and its end fall where the state's do. Entering another state that shows
/// the animation already playing lets it play on (a jump held through the fall). A state with no
/// animation clears the track, so lower tracks show through; one naming an animation the
/// skeleton lacks does the same with one warning per state.
/// Keep named events in one place, the states or the skeleton's animations: both would fire.
class SkeletonAnimatorBridge {
public:
    SkeletonAnimatorBridge(Animator* animator, int track);

    /// Called before every advance of the skeleton.
    void Sync(SkeletonAnimation& skeleton);
    int track() const { return m_Track; }

private:
    Ref<Animator> m_Animator;
    int m_Track;
    uint64_t m_SeenEntries = 0;
    int m_State = -1;
    std::set<std::string> m_Missing;
};

} // namespace Engine
