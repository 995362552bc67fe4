#pragma once

#include "engine/object/object.h"

#include <cstdint>
#include <set>
#include <string>

namespace Engine {

class Animator;
class SkeletonAnimation;

/// Lets an animation state machine drive a skeleton: each time the animator enters a state,
/// the skeleton plays the animation of the same name on the bridge's track, looping when the
/// state loops, at the state's speed times the animator's. A state without an animation of its
/// name clears the track (one warning per state), so lower tracks show through.
/// Keep named events in the skeleton's animations, not in the states: both would fire.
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
    std::set<std::string> m_Missing;
};

} // namespace Engine
