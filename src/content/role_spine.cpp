#include "content/role_spine.h"

#include "battle/presentation/role_spine_controller.h"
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

/// The skeleton's origin (the feet) in the root's rectangle, from its centre.
constexpr Engine::Vector2 kFeetOnRoot{0, -Layout::kSize.y / 2 + Layout::kFeet};

Engine::GameObject* UIChild(Engine::GameObject* parent, std::string name) {
    return Engine::GameObject::CreateUI(std::move(name), parent->transform());
}

void AddSkeleton(Engine::GameObject* root, std::shared_ptr<const Engine::SkeletonData> skeleton) {
    Engine::GameObject* spine = UIChild(root, "Spine");
    Engine::RectTransform* rect = spine->rectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSize(Layout::kSize * (1 / Layout::kSkeletonScale));
    rect->SetAnchoredPosition({0, Layout::kFeet});
    spine->transform()->SetLocalScale({Layout::kSkeletonScale, Layout::kSkeletonScale, 1});
    spine->AddComponent<Engine::SkeletonAnimation>()->SetSkeletonData(std::move(skeleton));
    spine->AddComponent<Engine::SkeletonGraphic>();
}

Engine::Image* AddGun(Engine::GameObject* root) {
    Engine::GameObject* gun = UIChild(root, "imgGun");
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
    area->AddComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
    return area->AddComponent<Engine::Button>();
}

} // namespace

std::vector<Engine::Vector2> GunPlaces(const Engine::SkeletonData& skeleton) {
    std::vector<Engine::Vector2> places;
    const int slot = skeleton.FindSlot("gun");
    const int bone = skeleton.FindBone("gun");
    if (slot < 0 || bone < 0) return places;
    Engine::Affine2D gunBone;
    for (int b = bone; b >= 0; b = skeleton.bones[b].parent) {
        const Engine::BonePose& setup = skeleton.bones[b].setup;
        gunBone = Engine::Affine2D::FromPose(setup.position, setup.rotation, setup.scale) * gunBone;
    }
    for (int id = 0;; ++id) {
        const int name = skeleton.slots[slot].FindAttachment(fmt::format("gun{:02d}", id));
        const Engine::SkeletonAttachment* gun = skeleton.ResolveAttachment(0, slot, name);
        if (!gun) break;
        Engine::Vector2 centre = gunBone.Apply(gun->offset.position);
        places.push_back(kFeetOnRoot + centre * (Engine::Sprite::kPixelsPerUnit * Layout::kSkeletonScale));
    }
    return places;
}

Engine::GameObject* BuildRoleSpine(int roleID, const std::string& res, std::shared_ptr<const Engine::SkeletonData> skeleton) {
    if (!skeleton) return nullptr;
    Engine::GameObject* root = Engine::GameObject::CreateUI("RoleSpine_" + res);
    root->rectTransform()->SetSize(Layout::kSize);
    auto* controller = root->AddComponent<RoleSpineController>();
    controller->gunPos = GunPlaces(*skeleton);
    AddSkeleton(root, std::move(skeleton));
    controller->imgGun = AddGun(root);
    controller->btnClick = AddTouchArea(root);
    controller->m_RoleID = roleID;
    return root;
}

void RegisterRoleSpines(Engine::AssetCatalog& catalog, const std::vector<std::pair<int, std::string>>& fighters) {
    for (const auto& [roleID, res] : fighters) {
        auto skeleton = std::make_shared<std::shared_ptr<const Engine::SkeletonData>>();
        catalog.RegisterTemplate(std::string(Constants::Path_RoleSkeleton) + res, [&catalog, roleID, res, skeleton] {
            if (!*skeleton) *skeleton = Engine::SkeletonData::Load(catalog, "Skeleton/Role_" + res + ".skel");
            return BuildRoleSpine(roleID, res, *skeleton);
        });
    }
}

} // namespace Scrapfur::Content
