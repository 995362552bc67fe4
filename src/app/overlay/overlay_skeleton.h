#pragma once

#include "app/overlay/overlay_widgets.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SkeletonAnimation;
struct SkeletonData;
class World;
} // namespace Engine

namespace Scrapfur::Overlay {

/// The banner skeletons the overlay plays, and what it plays on them.
namespace Banners {
inline constexpr const char* kKillStreak = "Skeleton/UI_KillStreak.skel";
inline constexpr const char* kKillStreakAnimation = "Serial_killing";
inline constexpr const char* kItemTip = "Skeleton/UI_ItemTip.skel";
inline constexpr const char* kItemTipAnimation = "animation";
inline constexpr const char* kMatchCut = "Skeleton/UI_MatchCut.skel";
inline constexpr const char* kMatchCutAnimation = "start";
} // namespace Banners

/// The skeleton document behind `key` in the world's catalogue; null (the loader logs why) when
/// it does not load, and the overlay then shows its texts alone.
std::shared_ptr<const Engine::SkeletonData> LoadBanner(Engine::World& world, const std::string& key);

/// A skeleton drawn on the canvas with its pictures at their own size, its origin at the
/// placement's centre. Null without data.
Engine::SkeletonAnimation* MakeSkeleton(const std::string& name, Engine::Transform* parent, const Placement& at,
                                        std::shared_ptr<const Engine::SkeletonData> data);

/// Plays `animation` from its start with `skin` (the game's enumeration name), on track 0.
void PlayFromStart(Engine::SkeletonAnimation& skeleton, std::string_view skin, std::string_view animation);

} // namespace Scrapfur::Overlay
