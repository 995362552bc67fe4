#include "engine/animation/skeleton_bindings.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace Engine {

void SkeletonBindings::BindAnimator(Animator* animator, int track) { m_Animators.emplace_back(animator, track); }

void SkeletonBindings::DriveBone(std::string bone, Transform* driver) {
    m_Drivers.push_back({std::move(bone), driver});
}

void SkeletonBindings::FollowBone(std::string bone, Transform* follower, bool followRotation) {
    m_Followers.push_back({std::move(bone), follower, followRotation});
}

void SkeletonBindings::ShowWhileActive(std::string slot, GameObject* object, std::string attachment) {
    m_SlotSwitches.push_back({std::move(slot), object, std::move(attachment)});
}

void SkeletonBindings::SyncAnimators(SkeletonAnimation& skeleton) {
    for (auto& bridge : m_Animators) bridge.Sync(skeleton);
}

void SkeletonBindings::Apply(const SkeletonData& data, SkeletonPose& pose) const {
    for (const auto& link : m_Drivers) {
        const Transform* driver = link.transform.get();
        const int bone = data.FindBone(link.bone);
        if (!driver || bone < 0) continue;
        pose.bones[bone].rotation += Mathf::WrapAngle(driver->localEulerAngles().z);
    }
    for (const auto& s : m_SlotSwitches) {
        const int slot = data.FindSlot(s.slot);
        if (slot < 0) continue;
        const GameObject* object = s.object.get();
        if (!object || !object->activeInHierarchy()) {
            pose.attachments[slot] = -1;
        } else if (!s.attachment.empty()) {
            pose.attachments[slot] = data.slots[slot].FindAttachment(s.attachment);
        }
    }
}

void SkeletonBindings::MoveFollowers(const SkeletonData& data, const std::vector<Affine2D>& world,
                                     const Transform& skeleton) const {
    for (const auto& link : m_Followers) {
        Transform* follower = link.transform.get();
        const int bone = data.FindBone(link.bone);
        if (!follower || bone < 0) continue;
        const Affine2D& m = world[bone];
        follower->SetPosition(skeleton.TransformPoint(Vector3(m.translation())));
        if (link.rotation) follower->SetRotation(skeleton.rotation() * Quaternion::Euler(0, 0, m.rotation()));
    }
}

} // namespace Engine
