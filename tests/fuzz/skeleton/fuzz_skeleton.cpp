// A skeleton document: read, and when it reads, every animation played looping and once for a
// few seconds of frames, posed and placed in the world the way the renderers do it.

#include "engine/animation/affine2d.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_pose.h"
#include "engine/animation/skeleton_tracks.h"
#include "fuzz_support.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::shared_ptr<Engine::SkeletonData> skeleton = Engine::SkeletonData::Parse(Fuzz::Text(data, size), "fuzz");
    if (!skeleton) return 0;
    std::vector<Engine::SkeletonNotice> notices;
    std::vector<Engine::Affine2D> world;
    for (bool loop : {true, false}) {
        Engine::SkeletonTracks tracks;
        for (const Engine::SkeletonClip& clip : skeleton->animations) {
            tracks.Set(0, clip, loop);
            tracks.Add(1, clip, !loop, 0.1f);
            for (int frame = 0; frame < 20; ++frame) {
                notices.clear();
                tracks.Advance(frame % 5 == 0 ? 0.34f : 0.02f, notices);
                Engine::SkeletonPose pose = Engine::SkeletonPose::Setup(*skeleton);
                Engine::SkeletonPose scratch = pose;
                tracks.Apply(*skeleton, pose, Engine::PoseParts{}, scratch);
                pose.ComputeWorld(*skeleton, world);
            }
        }
    }
    return 0;
}
