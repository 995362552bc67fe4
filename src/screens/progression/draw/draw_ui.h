#pragma once

#include "data/tables/table_enums.h"
#include "engine/object/object.h"
#include "engine/tween/ease.h"
#include "framework/ui/base_ui.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The lucky wheel: eight prize sectors and a draw button. The first draw of a player is free,
/// every later one costs a rewarded video. The prize is chosen by weight and paid before the
/// wheel turns; the spin only shows it. A hidden button beside the wheel is the easter egg of
/// hidden fighter 18.
class DrawUI : public VantaFramework::BaseUI {
public:
    static constexpr const char* kVideoScene = "DrawUI_BtnDraw";
    static constexpr int kHiddenRoleID = 18;
    static constexpr const char* kHiddenRolePanel = "HiddenRoleUI";
    /// Where the caption moves to make room for the video icon.
    static constexpr float kWordWithIconX = 17.5f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    /// Shown while the wheel turns.
    Engine::Ref<Engine::GameObject> drawEffect;
    Engine::Ref<Engine::Button> btnClose;
    /// Its child "ImgWord" is the caption.
    Engine::Ref<Engine::Button> btnDraw;
    Engine::Ref<Engine::Button> btnHiddenRole;
    Engine::Ref<Engine::GameObject> imgAdIcon;
    Engine::Ref<Engine::Transform> trsCenter;
    /// The wheel that turns.
    Engine::Ref<Engine::Transform> spinTrans;
    /// One per sector, in prize order; each one's up direction points out of its sector's middle.
    std::vector<Engine::Ref<Engine::Transform>> m_Targets;
    /// How the spin slows down.
    Engine::Ease easeType = Engine::Ease::OutQuart;
    Engine::Ref<Engine::GameObject> detailPanel;
    Engine::Ref<Engine::Button> btnCloseDetail;
    Engine::Ref<Engine::Button> btnOpenDetail;

    bool m_IsSpinning = false;
    std::vector<int> m_RateArr;
    /// The tip of the last prize.
    std::string m_Message;
    Table::ResourcesType m_ResourcesType = Table::ResourcesType::coin;
    /// Coins or diamonds of the last prize that fly in; 0 for the gun and the fighter.
    int m_ResCount = 0;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// Chooses the prize, pays it and starts the spin.
    void StartDraw();
    void GetReward(int rewardIndex);
    /// Turns the wheel five or six times so that it stops with sector `index` under the pointer,
    /// within a quarter sector of its middle.
    void Span(int index);
    /// The turn (degrees, counter-clockwise) that brings sector `index` to the top after `turns`
    /// full turns clockwise, off its middle by `jitter`.
    float SpinAngle(int index, int turns, float jitter) const;

    void OnBtnDraw();
    void OnBtnClose();
    void OnBtnHiddenRole();
    void OnBtnOpenDetail();
    void OnBtnCloseDetail();

private:
    void ShowVideoIcon();
    void OnSpinEnd();
};

} // namespace Scrapfur
