#pragma once

#include "data/tables/table_enums.h"

#include <memory>

namespace Engine {
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace Scrapfur::Content {

class SkeletonLibrary;

// The effects the UI manager shows over the panels. All are UI objects (a RectTransform) drawn at
// scale 1 on a canvas, sizes in canvas units.

/// The coin or diamond fly-in under `name` ("Eft_Coin", "CoinEffect", ...): a ResFlyEffect on the
/// root over its ParticleSystem and ParticleGraphic. Each particle shows the small icon; a play
/// bursts them out 60 to 125 units around the root, where they slow to a hover until they fly.
Engine::GameObject* BuildFlyEffect(Table::ResourcesType type, const char* name);
/// "UI/UIItem/Obj_ClickEffect": the tap effect, a skeleton ("Skeleton/UI_ClickEffect") on the root
/// whose "animation" (0.6 s, once) bursts a ring, a flash and six stars; it shows nothing until
/// that plays.
Engine::GameObject* BuildClickEffect(SkeletonLibrary& skeletons);

/// Registers the four fly-in effects and the tap effect.
void RegisterUIEffects(Engine::AssetCatalog& catalog, std::shared_ptr<SkeletonLibrary> skeletons);

} // namespace Scrapfur::Content
