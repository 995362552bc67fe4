#pragma once

#include "engine/animation/affine2d.h"
#include "engine/animation/skeleton_data.h"

#include <vector>

namespace Engine {

/// Which parts of a pose a pass works on: the bones `mask` marks (with `inMask` false, the ones
/// it leaves out; every bone without a mask), and the slots or not. Each bone and slot is worked
/// out on its own, so a pose made in parts equals one made whole.
struct PoseParts {
    const std::vector<char>* mask = nullptr;
    bool inMask = true;
    bool slots = true;
    bool HasBone(size_t bone) const { return !mask || ((*mask)[bone] != 0) == inMask; }
};

/// The changeable state of one skeleton instance: each bone's local pose and each slot's
/// attachment and colour. Animations write it relative to the setup pose.
struct SkeletonPose {
    std::vector<BonePose> bones;
    /// Per slot: an index into the slot's attachment names, -1 for none.
    std::vector<int> attachments;
    std::vector<Color> colors;

    /// The setup pose of `data`.
    static SkeletonPose Setup(const SkeletonData& data);
    /// Takes the parts from `from` (of the same skeleton).
    void CopyParts(const SkeletonPose& from, const PoseParts& parts);
    /// Writes every property `clip` keys at `time` (seconds into one pass); the rest is kept.
    void Apply(const SkeletonData& data, const SkeletonClip& clip, float time, const PoseParts& parts = {});
    /// `weight` of the way from this pose to `to` (attachments switch at half way).
    void BlendTowards(const SkeletonPose& to, float weight, const PoseParts& parts = {});
    /// Skeleton-space maps of the bones, parents before children; `world` has one per bone. A
    /// pass over some bones needs the maps of their parents made already.
    void ComputeWorld(const SkeletonData& data, std::vector<Affine2D>& world, const PoseParts& parts = {}) const;
};

} // namespace Engine
