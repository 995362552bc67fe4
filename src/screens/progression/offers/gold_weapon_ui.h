#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The daily gold gun: one owned gun below the top level raised straight to it for one video,
/// once per calendar day. Opened from the home screen; closing shows the home screen again.
class GoldWeaponUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kScene = "GoldWeaponUI_BtnGoldWeapon";
    static constexpr const char* kFullLevelTip = "武器已经满级";
    /// The activity that counts gold guns taken.
    static constexpr int kGoldGunActivity = 4;
    static constexpr int kFirstWeaponID = 1;
    static constexpr int kLastWeaponID = 16;

    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnFullLevel;
    Engine::Ref<Engine::Button> btnLook;
    Engine::Ref<Engine::Image> imgWeapon1;
    Engine::Ref<Engine::Image> imgWeapon2;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::GameObject> objAdIcon;
    Engine::Ref<Engine::GameObject> vfx;
    Engine::Ref<Engine::GameObject> objTip;
    /// The gun on offer; -1 when there is nothing today.
    int m_WeaponID = -1;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;

    /// The gun's normal and top-level icons, each at its own size.
    void LoadWeaponSprite();
    /// The video button and the glow with a gun on offer, the "nothing today" message without.
    void UpdateFace();
    void OnBtnFullLevel();
    void OnBtnClose();
    /// The closing animation; the home screen shows again once the panel has gone.
    void Dismiss();

    /// The reward of a watched video: the gun to level 5, the day marked, the activity counted.
    /// A gun no longer owned or already at the top is left alone.
    static void RaiseToGold(int weaponID);
};

} // namespace Scrapfur
