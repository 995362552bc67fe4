#pragma once

#include "battle/presentation/i_hidden_role_offer.h"
#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/common/panel_seams.h"

#include <functional>

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;

/// The offer of a hidden fighter whose easter egg was found: the fighter for one video. Closing
/// it without the video keeps the fighter obtainable (the shop offers it too). Every easter egg
/// opens it by name; the fighter portrait (below the screens) reaches it as IHiddenRoleOffer.
class HiddenRoleUI : public VantaFramework::BaseUI, public IHiddenRoleUI, public IHiddenRoleOffer {
public:
    static constexpr const char* kScene = "HiddenRoleUI_UnlockHiddenRole";
    static constexpr const char* kUnlockedTip = "解锁角色成功";
    static constexpr float kPortraitScale = 0.65f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Transform> trsHiddenRoleRoot;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnGetHiddenRoleByAD;
    Engine::Ref<Engine::Button> btnCancel;
    Engine::Ref<Engine::Text> txtName;
    int m_HiddenRoleID = -1;
    std::function<void()> m_SuccCallback;

    void Awake() override;
    void OnShow() override;
    void OnClose() override;
    void Dispose() override;
    /// The fighter on offer and what runs once it is unlocked (may be empty).
    void Init(int hiddenRoleID, std::function<void()> succCallback) override;
    /// The portrait of m_HiddenRoleID.
    void ShowRoleSpine();

    void OnBtnClose();
    void OnBtnGetHiddenRoleByAD();

    /// Opens the offer for a fighter whose easter egg was just found (no success callback).
    static void Offer(int hiddenRoleID);

private:
    /// The closing animation; UpdateHiddenRole goes out once the panel has gone.
    void Dismiss();

    Engine::Ref<RoleSpineController> m_RoleSpine;
    bool m_Closing = false;
};

} // namespace Scrapfur
