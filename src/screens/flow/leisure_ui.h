#pragma once

#include "engine/object/object.h"
#include "engine/tween/tween_handle.h"
#include "framework/ui/base_ui.h"

#include <array>
#include <string>

namespace Engine {
class Button;
}

namespace Scrapfur {

class IdleBounce;
class IntroduceWindow;

/// The leisure menu: outer space, capture the flag, grenades only and zombie survival. The mode
/// cards pop up one after another each time it shows and then idle; each has an info button that
/// explains the mode in the description window. It hides the home panel while it is shown; its
/// return button only hides it.
class LeisureUI : public VantaFramework::BaseUI {
public:
    static constexpr int kRoleCount = 6;
    static constexpr int kZombieRoleCount = 3;
    /// A card's pop: scale 0 to 1 with a small overshoot.
    static constexpr float kPopSeconds = 0.3f;
    /// The mode descriptions, in the order of btnTips.
    static constexpr std::array<const char*, 4> kTips{
        "该模式下,重力会大大减小,仿佛置身太空中",
        "抢夺对方的旗帜,放到己方基地即可获胜",
        "该模式下,所有玩家只能用手雷攻击,手雷无限刷新",
        "坚持生存到最后一秒,才能取得胜利",
    };

    Engine::Ref<IntroduceWindow> m_IntroduceWindow;
    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Button> btnOuterSpaceModel;
    Engine::Ref<Engine::Button> btnCaptureFlagModel;
    Engine::Ref<Engine::Button> btnGrenadeModel;
    Engine::Ref<Engine::Button> btnBiochemicalModel;
    /// Outer space, capture the flag, grenades, zombie survival.
    std::array<Engine::Ref<Engine::Button>, 4> btnTips;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnHide() override;

    /// The button's pop; its idle animation starts when the pop ends.
    Engine::TweenHandle PlayBtnAnimation(Engine::Button* button);
    void ShowTip(const std::string& text);

    void OnBtnReturn();
    void OnBtnOuterSpaceModel();
    void OnBtnCaptureFlagModel();
    void OnBtnGrenadeModel();
    void OnBtnBiochemicalModel();
    /// Matchmaking for `roleCount`; only a player who owns every normal fighter skips the offer.
    void EnterGame(int roleCount, const std::string& uiName, const std::string& fromName);

private:
    std::array<Engine::Button*, 4> ModeButtons() const;
    void SetIdle(Engine::Button* button, bool on);
};

} // namespace Scrapfur
