#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/common/layout_components.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The glow behind a sign-in gift that is ready to collect: turns slowly about the view axis.
class Eft_SignIn : public HaloRoate {
public:
    Eft_SignIn() { rotateSpeed = 45; }
};

/// Seven daily gifts. Each day on which the game was started unlocks the next one; unlocked gifts
/// are collected by tapping them, in any order, each once. The home screen opens it by itself on
/// the first start of a day with a gift waiting.
class SevenSignInUI : public VantaFramework::BaseUI {
public:
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnClose;
    /// Not used by the panel.
    Engine::Ref<Engine::Button> btnPrivacyAgreement;
    Engine::Ref<Engine::Button> btnUserAgreement;
    /// One per day, in day order; each has the children "imgMask" (collected) and "Eft_SignIn".
    std::vector<Engine::Ref<Engine::Button>> btns;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// Collects the gift of `day` (0-based). A locked day, or one already collected, does nothing.
    void OnBtnReceiveAward(int day);

private:
    void OnBtnClose();
};

} // namespace Scrapfur
