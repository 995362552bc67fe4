#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The side-bar offer of the short-video platform: it asks the player to start the game from the
/// platform's side bar and, once the game was started that way, pays a one-time reward. Whether
/// it was paid is the unprefixed preference "SidebarReward" (RedPointRules::kSidebarRewardKey), 1 once taken.
class DouyinSidebarUI : public VantaFramework::BaseUI {
public:
    static constexpr int kRewardCoins = 100;
    static constexpr const char* kNavigateFailed = "侧边栏跳转失败";

    Engine::Ref<Engine::Button> btnSidebar;
    Engine::Ref<Engine::Button> btnGetReward;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Text> txtFinish;
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;

    void Awake() override;
    /// Shows the one button that fits: the reward once the game came from the side bar, the way
    /// there before it did, and only the thanks once the reward was taken.
    void OnShow() override;

    void OnBtnSidebar();
    void OnBtnGetReward();
    void OnBtnClose();

    static bool RewardTaken();
};

} // namespace Scrapfur
