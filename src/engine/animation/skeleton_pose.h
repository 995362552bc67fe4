#pragma once

#include "engine/animation/affine2d.h"
#include "engine/animation/skeleton_data.h"

#include <vector>

namespace Engine {

/// The changeable state of one skeleton instance: each bone's local pose and each slot's
/// attachment and colour. Animations write it relative to the setup pose.
struct SkeletonPose {
    std::vector<BonePose> bones;
    /// Per slot: an index into the slot's attachment names, -1 for none.
    std::vector<int> attachments;
    std::vector<Color> colors;

    /// The setup pose of `data`.
    static SkeletonPose Setup(const SkeletonData& data);
    /// Writes every property `clip` keys at `time` (seconds into one pass); the rest is kept.
    void Apply(const SkeletonData& data, const SkeletonClip& clip, float time);
    /// `weight` of the way from this pose to `to` (attachments switch at half way).
    void BlendTowards(const SkeletonPose& to, float weight);
    /// Skeleton-space maps of every bone, parents before children.
    void ComputeWorld(const SkeletonData& data, std::vector<Affine2D>& world) const;
};

} // namespace Engine
