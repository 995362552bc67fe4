/*
 * Loads skeleton data and places skeletons on a UI canvas. Data from LoadBanner goes to
 * MakeSkeleton, which returns null if there is none, so callers must test the pointer before using
 * PlayFromStart.
 */
#include "app/overlay/overlay_skeleton.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/ui/skeleton_graphic.h"

namespace Scrapfur::Overlay {

std::shared_ptr<const Engine::SkeletonData> LoadBanner(Engine::World& world, const std::string& key) {
    return Engine::SkeletonData::Load(Engine::AssetCatalog::Of(world), key);
}

Engine::SkeletonAnimation* MakeSkeleton(const std::string& name, Engine::Transform* parent, const Placement& at,
                                        std::shared_ptr<const Engine::SkeletonData> data) {
    if (!data) return nullptr;
    constexpr float kUnits = Engine::Sprite::kPixelsPerUnit;
    Placement inSkeletonUnits = at;
    // The size is divided by kUnits and the node scaled up by it, so the area on screen stays the
    // same: at 100 units, 520 becomes 5.2 and is scaled back to 520. The position is not divided,
    // since a node's scale does not affect its own position.
    inSkeletonUnits.size = at.size * (1 / kUnits);
    Engine::GameObject* go = MakeNode(name, parent, inSkeletonUnits);
    go->transform()->SetLocalScale({kUnits, kUnits, 1});
    auto* skeleton = go->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(std::move(data));
    go->AddComponent<Engine::SkeletonGraphic>();
    return skeleton;
}

void PlayFromStart(Engine::SkeletonAnimation& skeleton, std::string_view skin, std::string_view animation) {
    skeleton.SetSkin(skin);
    skeleton.SetAnimation(0, animation, false);
}

} // namespace Scrapfur::Overlay
