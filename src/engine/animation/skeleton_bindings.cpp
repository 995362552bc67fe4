#include "engine/animation/skeleton_bindings.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <cstring>

namespace Engine {

void SkeletonBindings::BindAnimator(Animator* animator, int track) { m_Animators.emplace_back(animator, track); }

void SkeletonBindings::DriveBone(std::string bone, Transform* driver) {
    m_Drivers.push_back({.bone = std::move(bone), .transform = driver});
    m_ResolvedFor = nullptr;
}

void SkeletonBindings::FollowBone(std::string bone, Transform* follower, bool followRotation) {
    m_Followers.push_back({.bone = std::move(bone), .transform = follower, .rotation = followRotation});
    m_ResolvedFor = nullptr;
}

void SkeletonBindings::ShowWhileActive(std::string slot, GameObject* object, std::string attachment) {
    m_SlotSwitches.push_back({std::move(slot), object, std::move(attachment)});
    m_ResolvedFor = nullptr;
}

void SkeletonBindings::SyncAnimators(SkeletonAnimation& skeleton) {
    for (auto& bridge : m_Animators) bridge.Sync(skeleton);
}

void SkeletonBindings::Resolve(const SkeletonData& data) {
    m_ResolvedFor = &data;
    for (auto& link : m_Drivers) link.index = data.FindBone(link.bone);
    for (auto& link : m_Followers) link.index = data.FindBone(link.bone);
    for (auto& s : m_SlotSwitches) {
        s.index = data.FindSlot(s.slot);
        s.attachmentIndex = s.index < 0 || s.attachment.empty() ? -1 : data.slots[s.index].FindAttachment(s.attachment);
    }
    m_Followed.assign(data.bones.size(), 0);
    for (const auto& link : m_Followers) {
        for (int b = link.index; b >= 0 && !m_Followed[b]; b = data.bones[b].parent) m_Followed[b] = 1;
    }
}

void SkeletonBindings::Capture(const SkeletonData& data) {
    if (m_ResolvedFor != &data) Resolve(data);
    m_Turns.clear();
    for (auto& link : m_Drivers) {
        const Transform* driver = link.transform.get();
        if (!driver || link.index < 0) continue;
        const Quaternion q = driver->localRotation();
        if (!link.read || std::memcmp(&q, &link.seen, sizeof q) != 0) {
            link.read = true;
            link.seen = q;
            link.turn = Mathf::WrapAngle(driver->localEulerAngles().z);
        }
        m_Turns.push_back({link.index, link.turn});
    }
    m_Shown.clear();
    for (const auto& s : m_SlotSwitches) {
        if (s.index < 0) continue;
        const GameObject* object = s.object.get();
        if (!object || !object->activeInHierarchy()) {
            m_Shown.push_back({s.index, -1});
        } else if (!s.attachment.empty()) {
            m_Shown.push_back({s.index, s.attachmentIndex});
        }
    }
}

void SkeletonBindings::Apply(SkeletonPose& pose, const PoseParts& parts) const {
    for (const Turn& t : m_Turns) {
        if (parts.HasBone(t.bone)) pose.bones[t.bone].rotation += t.degrees;
    }
    if (!parts.slots) return;
    for (const Shown& s : m_Shown) pose.attachments[s.slot] = s.attachment;
}

void SkeletonBindings::MoveFollowers(const std::vector<Affine2D>& world, const Transform& skeleton) const {
    for (const auto& link : m_Followers) {
        Transform* follower = link.transform.get();
        if (!follower || link.index < 0) continue;
        const Affine2D& m = world[link.index];
        // The bone's map is in skeleton space, so the skeleton's transform carries it into the
        // world.
        follower->SetPosition(skeleton.TransformPoint(Vector3(m.translation())));
        // Without this the follower's rotation isn't set here, only its position.
        if (link.rotation) follower->SetRotation(skeleton.rotation() * Quaternion::Euler(0, 0, m.rotation()));
    }
}

} // namespace Engine
