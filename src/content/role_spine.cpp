/*
 * Assembles the fighter portrait as a UI tree and registers a builder for each fighter. The
 * skeleton works in its own small units and the rest of the portrait in canvas units, so one
 * factor converts both the drawing and the gun positions. The parts are siblings under the root,
 * made in the order skeleton, gun, touch area, and the controller on the root receives the gun
 * image, the button and the gun positions.
 */
#include "content/role_spine.h"

#include "battle/presentation/role_spine_controller.h"
#include "content/skeleton_library.h"
#include "data/tables/constants.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_graphic.h"

#include <fmt/format.h>

namespace Scrapfur::Content {

namespace {

using Layout = RoleSpineLayout;

/// Canvas units per skeleton unit: pictures at their own size (100 to the unit), times the scale.
constexpr float kUnits = Engine::Sprite::kPixelsPerUnit * Layout::kSkeletonScale;

Engine::GameObject* UIChild(Engine::GameObject* parent, std::string name) {
    return Engine::GameObject::CreateUI(std::move(name), parent->transform());
}

Engine::SkeletonAnimation* AddSkeleton(Engine::GameObject* root, std::shared_ptr<const Engine::SkeletonData> skeleton) {
    Engine::GameObject* spine = UIChild(root, "Spine");
    Engine::RectTransform* rect = spine->rectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    // The size is divided by the scale applied below, so the scaled rectangle covers the frame
    // again: 360 / 300 is 1.2 units wide, and 1.2 x 300 gives back 360.
    rect->SetSize(Layout::kSize * (1 / kUnits));
    rect->SetAnchoredPosition({0, Layout::kFeet});
    spine->transform()->SetLocalScale({kUnits, kUnits, 1});
    auto* animation = spine->AddComponent<Engine::SkeletonAnimation>();
    animation->SetSkeletonData(std::move(skeleton));
    spine->AddComponent<Engine::SkeletonGraphic>();
    return animation;
}

/// The gun picture on an object that follows the skeleton's gun bone, so it stays in the hands
/// while the arm moves.
Engine::Image* AddGun(Engine::GameObject* root, Engine::SkeletonAnimation& skeleton) {
    Engine::GameObject* bone = UIChild(root, "GunBone");
    skeleton.bindings().FollowBone("gun", bone->transform());
    Engine::GameObject* gun = UIChild(bone, "imgGun");
    // GunBone hangs under the root, not under the scaled Spine, so the picture needs only the
    // skeleton scale of 3 and not the full factor of 300.
    gun->transform()->SetLocalScale({Layout::kSkeletonScale, Layout::kSkeletonScale, 1});
    auto* image = gun->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    // Nothing shows until a gun is set.
    image->SetEnabled(false);
    return image;
}

Engine::Button* AddTouchArea(Engine::GameObject* root) {
    Engine::GameObject* area = UIChild(root, "btnClick");
    area->rectTransform()->SetAnchors({0, 0}, {1, 1});
    area->rectTransform()->SetSizeDelta({0, 0});
    // Fully transparent, the image is there to give the button an area to be hit, stretched over
    // the whole root.
    area->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
    return area->AddComponent<Engine::Button>();
}

} // namespace

std::vector<Engine::Vector2> GunPlaces(const Engine::SkeletonData& skeleton) {
    std::vector<Engine::Vector2> places;
    const int slot = skeleton.FindSlot("gun");
    if (slot < 0) return places;
    // The index in the result is the weapon id, so the ids must run without a gap: with gun00,
    // gun01 and gun03 the loop stops at 2 and returns two places. Without a gun slot the list is
    // empty.
    for (int id = 0;; ++id) {
        const int name = skeleton.slots[slot].FindAttachment(fmt::format("gun{:02d}", id));
        const Engine::SkeletonAttachment* gun = skeleton.ResolveAttachment(0, slot, name);
        if (!gun) break;
        places.push_back(gun->offset.position * kUnits);
    }
    return places;
}

Engine::GameObject* BuildRoleSpine(int roleID, const std::string& res,
                                   std::shared_ptr<const Engine::SkeletonData> skeleton) {
    if (!skeleton) return nullptr;
    Engine::GameObject* root = Engine::GameObject::CreateUI("RoleSpine_" + res);
    root->rectTransform()->SetSize(Layout::kSize);
    auto* controller = root->AddComponent<RoleSpineController>();
    // Read before the skeleton pointer is moved into AddSkeleton; after that line it must not be
    // dereferenced.
    controller->gunPos = GunPlaces(*skeleton);
    Engine::SkeletonAnimation* animation = AddSkeleton(root, std::move(skeleton));
    controller->imgGun = AddGun(root, *animation);
    controller->btnClick = AddTouchArea(root);
    controller->m_RoleID = roleID;
    return root;
}

void RegisterRoleSpines(Engine::AssetCatalog& catalog, const std::vector<std::pair<int, std::string>>& fighters,
                        std::shared_ptr<SkeletonLibrary> skeletons) {
    for (const auto& [roleID, res] : fighters) {
        // Copied by name: clang before 16 (the fuzzing build) cannot capture a structured binding.
        catalog.RegisterTemplate(std::string(Constants::Path_RoleSkeleton) + res,
                                 [skeletons, roleID = roleID, res = res] {
                                     // The skeleton is fetched when the template is built, not at
                                     // registration, and the captured pointer keeps the library
                                     // alive until then. A null skeleton makes the builder return
                                     // null.
                                     return BuildRoleSpine(roleID, res, skeletons->Get("Role_" + res));
                                 });
    }
}

} // namespace Scrapfur::Content
