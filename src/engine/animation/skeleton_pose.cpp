/*
 * Builds a skeleton's local pose, changes it and turns it into skeleton-space transforms. Setup
 * sizes the vectors from the skeleton data, and the later calls index them directly by bone and
 * slot number, so pose, clip and data must belong to the same skeleton. Clips are sampled into the
 * pose, two poses can be blended, and ComputeWorld comes last because it reads the finished local
 * values.
 */
#include "engine/animation/skeleton_pose.h"

namespace Engine {

SkeletonPose SkeletonPose::Setup(const SkeletonData& data) {
    SkeletonPose pose;
    for (const auto& bone : data.bones) pose.bones.push_back(bone.setup);
    for (const auto& slot : data.slots) {
        pose.attachments.push_back(slot.attachment);
        pose.colors.push_back(slot.color);
    }
    return pose;
}

// The resizes cover all bones and slots, so indices match `from` even when few parts are copied.
// What lies outside the parts keeps its old value, or a default one if the resize added it.
void SkeletonPose::CopyParts(const SkeletonPose& from, const PoseParts& parts) {
    bones.resize(from.bones.size());
    attachments.resize(from.attachments.size());
    colors.resize(from.colors.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        if (parts.HasBone(i)) bones[i] = from.bones[i];
    }
    if (!parts.slots) return;
    attachments = from.attachments;
    colors = from.colors;
}

void SkeletonPose::Apply(const SkeletonData& data, const SkeletonClip& clip, float time, const PoseParts& parts) {
    for (const auto& t : clip.bones) {
        if (!parts.HasBone(t.bone)) continue;
        const BonePose& setup = data.bones[t.bone].setup;
        BonePose& bone = bones[t.bone];
        // Keys are offsets from the setup pose, not from the bone's current value: setup 30 with a
        // sampled 15 gives 45 however often it is applied. Scale multiplies instead of adding.
        if (!t.rotate.empty()) bone.rotation = setup.rotation + SampleKeys(t.rotate, time);
        if (!t.translate.empty()) bone.position = setup.position + SampleKeys(t.translate, time);
        if (!t.scale.empty()) {
            const Vector2 s = SampleKeys(t.scale, time);
            bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
        }
    }
    if (!parts.slots) return;
    for (const auto& t : clip.slots) {
        if (!t.attachment.empty()) attachments[t.slot] = SampleKeys(t.attachment, time);
        if (!t.color.empty()) colors[t.slot] = SampleKeys(t.color, time);
    }
}

void SkeletonPose::BlendTowards(const SkeletonPose& to, float weight, const PoseParts& parts) {
    auto mix = [weight](float a, float b) { return a + (b - a) * weight; };
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!parts.HasBone(i)) continue;
        BonePose& a = bones[i];
        const BonePose& b = to.bones[i];
        a.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
        a.rotation = mix(a.rotation, b.rotation);
        a.scale = {mix(a.scale.x, b.scale.x), mix(a.scale.y, b.scale.y)};
    }
    if (!parts.slots) return;
    for (size_t i = 0; i < colors.size(); ++i) {
        if (weight >= 0.5f) attachments[i] = to.attachments[i];
        colors[i] = Color::Lerp(colors[i], to.colors[i], weight);
    }
}

void SkeletonPose::ComputeWorld(const SkeletonData& data, std::vector<Affine2D>& world, const PoseParts& parts) const {
    world.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!parts.HasBone(i)) continue;
        const BonePose& p = bones[i];
        const Affine2D local = Affine2D::FromPose(p.position, p.rotation, p.scale);
        const int parent = data.bones[i].parent;
        // A parent must have a lower index than its children, so that this forward walk finds
        // world[parent] already made. A negative parent marks a root.
        world[i] = parent < 0 ? local : world[parent] * local;
    }
}

} // namespace Engine
