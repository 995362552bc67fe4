#pragma once

#include <functional>
#include <string>

namespace Scrapfur::RewardedVideo {

// The video button of an offer. The platform facade answers each video once at most (a channel
// that reports twice runs nothing the second time) and a failed or early-closed video runs no
// reward. Rewards still check the player's state when they run (a fighter already owned is not
// unlocked again), because a double press asks for two videos.

inline constexpr const char* kNoVideo = "暂无广告";

/// Reports the button of `scene`; without a video ready, tips kNoVideo and returns false.
/// Otherwise plays the video and returns true; `onSuccess` runs when it was watched.
bool Request(const std::string& scene, std::function<void()> onSuccess);

} // namespace Scrapfur::RewardedVideo
