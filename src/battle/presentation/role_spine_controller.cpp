/*
 * Drives a fighter portrait: idle and click animations, the gun picture and the hidden-fighter
 * offer. Awake wires the skeleton and the button, so clicks reach OnClick and a finished click
 * animation returns to idle. SetWeaponSkin loads the gun picture asynchronously; its sprite is
 * kept until ReleaseGun gives it back, from Dispose or OnDestroy.
 */
#include "battle/presentation/role_spine_controller.h"

#include "battle/presentation/i_hidden_role_offer.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/korvo.h"
#include "framework/ui/panel_opener.h"

#include <fmt/format.h>

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

constexpr const char* kDefaultAnimation = "default";
constexpr const char* kClickAnimation = "click";

} // namespace

void RoleSpineController::Awake() {
    m_Skeleton = gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (Engine::SkeletonAnimation* skeleton = m_Skeleton.get()) {
        Engine::Ref<RoleSpineController> self(this);
        skeleton->onComplete = [self](const Engine::SkeletonAnimationEvent& e) {
            // Other animations may report completion too, so only the click animation on track 0
            // leads back to idle.
            if (e.track == 0 && e.animation == kClickAnimation && self) self->PlayDefaultAni();
        };
    }
    if (Engine::Button* button = btnClick.get()) {
        Engine::Ref<RoleSpineController> self(this);
        button->onClick().AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void RoleSpineController::OnEnable() { PlayDefaultAni(); }

void RoleSpineController::PlayDefaultAni() {
    Engine::SkeletonAnimation* skeleton = m_Skeleton.get();
    if (!skeleton) return;
    skeleton->ClearTracks();
    skeleton->SetAnimation(0, kDefaultAnimation, true);
}

void RoleSpineController::PlayInteractiveAni() {
    if (Engine::SkeletonAnimation* skeleton = m_Skeleton.get()) skeleton->SetAnimation(0, kClickAnimation, false);
}

void RoleSpineController::OnClick() {
    // Counted before the animation check, so quick clicks made while the click animation still
    // plays add to the series.
    if (m_RoleID == kClickEggRoleID) CountClick();
    Engine::SkeletonAnimation* skeleton = m_Skeleton.get();
    if (skeleton && skeleton->CurrentAnimation(0) != kClickAnimation) PlayInteractiveAni();
}

void RoleSpineController::CountClick() {
    float now = Engine::Time::time();
    // A slow click sets 0 and begins a new series. The first click counts 0, the second 1 and the
    // eleventh 10, the first value above 9.
    m_ClickTimes = now - m_LastClickTime < kQuickClickSeconds ? m_ClickTimes + 1 : 0;
    m_LastClickTime = now;
    if (m_ClickTimes <= kClickEggCount) return;
    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* row = roles.GetRoleTable(kClickEggRoleID);
    // The offer is made only for a fighter not yet owned whose table row is marked as hidden.
    if (roles.HasRole(kClickEggRoleID) || !row || row->Unlock != Table::UnlockType::Hide) return;
    roles.SetHiddenRoleStatus(kClickEggRoleID);
    VantaFramework::PanelOpener::Open(world(), IHiddenRoleOffer::kPanelName, [](Engine::Component* panel) {
        // The panel is known here only by its interface, hence the cast.
        if (auto* offer = dynamic_cast<IHiddenRoleOffer*>(panel)) {
            offer->Init(kClickEggRoleID, nullptr);
        } else {
            Engine::Log::Error(std::string(IHiddenRoleOffer::kPanelName) + " opened without the offer on it");
        }
    });
}

void RoleSpineController::SetScale(float radio) { transform()->SetLocalScale(Engine::Vector3::one() * radio); }

void RoleSpineController::SetWeaponSkin(int weaponID, bool isPlayer) {
    if (weaponID == 0) return;
    // The ID indexes gunPos directly, so a list of 6 places serves guns 1 to 5.
    if (weaponID < 0 || weaponID >= static_cast<int>(gunPos.size()) || !imgGun) {
        Engine::Log::Error(fmt::format("{}: no place for gun {}", gameObject()->name(), weaponID));
        return;
    }
    // The number has at least two digits: gun 3 gives 03, and 03_1 for the player's gun at the top
    // level.
    std::string key = fmt::format("{}{:02d}", Constants::Sprite_GunIcon, weaponID);
    if (isPlayer && DataMgr::weapon().GetSaveWeaponTable(weaponID).lv == Constants::MaxWeaponLevel) key += "_1";
    Engine::Ref<RoleSpineController> self(this);
    // Copied so that the callback can place the picture even if the portrait component has gone.
    Engine::Vector2 at = gunPos[weaponID];
    Korvo::Asset()->LoadSpriteAsync(key, imgGun.get(), [self, at](Engine::Image* image) {
        image->SetNativeSize();
        image->gameObject()->rectTransform()->SetAnchoredPosition(at);
        if (self) self->m_GunSprite = image->sprite();
    });
}

void RoleSpineController::UnInteractable() {
    if (Engine::Button* button = btnClick.get()) button->SetInteractable(false);
}

void RoleSpineController::AddClickListen(std::function<void()> callback) {
    if (Engine::Button* button = btnClick.get()) button->onClick().AddListener(std::move(callback));
}

void RoleSpineController::Dispose() {
    if (m_Disposed) return;
    m_Disposed = true;
    ReleaseGun();
    Korvo::Asset()->ReleaseInstance(gameObject());
}

void RoleSpineController::OnDestroy() { ReleaseGun(); }

void RoleSpineController::ReleaseGun() {
    // Empty after the first release, so Dispose followed by OnDestroy releases the sprite once.
    if (!m_GunSprite) return;
    // The image lets go of the sprite before the asset service takes it back, so it does not keep
    // showing a released picture.
    if (Engine::Image* image = imgGun.get()) image->SetSprite(nullptr);
    // The service is gone only when the whole run ends, and the catalogue with it.
    if (VantaFramework::AssetManager* assets = Korvo::Asset()) assets->ReleaseAsset(m_GunSprite);
    m_GunSprite.reset();
}

} // namespace Scrapfur
