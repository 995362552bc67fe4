#pragma once

#include "engine/animation/affine2d.h"
#include "engine/animation/skeleton_animator_bridge.h"
#include "engine/animation/skeleton_pose.h"
#include "engine/object/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
class GameObject;
class SkeletonAnimation;
class Transform;

/// What ties a skeleton to the objects around it. Bones and slots are looked up by name in
/// the skeleton's current data each frame; a binding to an unknown name does nothing.
class SkeletonBindings {
public:
    /// The animator's states choose the animation on `track` (see SkeletonAnimatorBridge).
    void BindAnimator(Animator* animator, int track);
    /// After the animations, the driver's local rotation about z is added to the bone: game
    /// code tilts a body, head or arm by turning a plain transform.
    void DriveBone(std::string bone, Transform* driver);
    /// After each pose the follower takes the bone's world position and, unless
    /// `followRotation` is false, its rotation (a gun in the hands; a grenade point that keeps
    /// the aim of its parent while it moves with the hand).
    void FollowBone(std::string bone, Transform* follower, bool followRotation = true);
    /// The slot shows `attachment` (or, when empty, what animations and code give it) only while
    /// the object is alive and active in the hierarchy, nothing otherwise: eyes, crossed-out
    /// eyes, halo, worn bomb and flags follow the objects the game switches on and off.
    void ShowWhileActive(std::string slot, GameObject* object, std::string attachment = {});

    void SyncAnimators(SkeletonAnimation& skeleton);
    /// Looks the names up in `data`; Capture does it again only for other data or new bindings.
    void Resolve(const SkeletonData& data);
    /// Reads the drivers' turns and the switched objects' states for the pose being made; Apply
    /// uses what was read then, however those objects change afterwards.
    void Capture(const SkeletonData& data);
    /// The captured turns on the bones of `parts` and, with its slots, the switched slots, over
    /// the animated pose.
    void Apply(SkeletonPose& pose, const PoseParts& parts) const;
    /// Per bone of the resolved data: 1 for the followers' bones and every bone above them.
    const std::vector<char>& followedBones() const { return m_Followed; }
    /// After Apply with the same data.
    void MoveFollowers(const std::vector<Affine2D>& world, const Transform& skeleton) const;

private:
    struct BoneLink {
        std::string bone;
        Ref<Transform> transform;
        bool rotation = true;
        int index = -1;
        // The driver's last local rotation and the turn read from it: aiming sets the same
        // rotation frame after frame.
        bool read = false;
        Quaternion seen = Quaternion::identity();
        float turn = 0;
    };
    struct Turn {
        int bone;
        float degrees;
    };
    struct Shown {
        int slot;
        int attachment; // -1 hides
    };
    struct SlotSwitch {
        std::string slot;
        Ref<GameObject> object;
        std::string attachment;
        int index = -1;
        int attachmentIndex = -1;
    };

    const SkeletonData* m_ResolvedFor = nullptr;

    std::vector<SkeletonAnimatorBridge> m_Animators;
    std::vector<BoneLink> m_Drivers;
    std::vector<BoneLink> m_Followers;
    std::vector<SlotSwitch> m_SlotSwitches;
    std::vector<char> m_Followed;
    std::vector<Turn> m_Turns;
    std::vector<Shown> m_Shown;
};

} // namespace Engine
