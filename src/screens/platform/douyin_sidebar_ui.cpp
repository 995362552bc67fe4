/*
 * Offers a one-time coin reward for entering the game from the platform's side bar. OnShow chooses
 * what is visible from two facts, the saved reward flag and the way the game was entered.
 * OnBtnSidebar asks the platform to go to the side bar, and OnBtnGetReward pays, saves the flag
 * and sends the events that refresh the coins and the red point.
 */
#include "screens/platform/douyin_sidebar_ui.h"

#include "data/save/data_mgr.h"
#include "data/tables/table_enums.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_manager.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/common/red_point_rules.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

using VantaFramework::Korvo;
using VantaFramework::MessageName;

bool DouyinSidebarUI::RewardTaken() {
    // A key that was never saved falls back to 0, so a new player counts as not rewarded.
    return VantaFramework::SaveKit::GetInt(RedPointRules::kSidebarRewardKey, 0) == 1;
}

void DouyinSidebarUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    btnSidebar = Find<Engine::Button>("main/btnSidebar");
    btnGetReward = Find<Engine::Button>("main/btnGetReward");
    btnClose = Find<Engine::Button>("main/btnClose");
    txtFinish = Find<Engine::Text>("main/txtFinish");
    AddListener(btnSidebar.get(), [this] { OnBtnSidebar(); });
    AddListener(btnGetReward.get(), [this] { OnBtnGetReward(); });
    AddListener(btnClose.get(), [this] { OnBtnClose(); });
}

void DouyinSidebarUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    const bool rewarded = RewardTaken();
    const bool fromSidebar = Vanta::VantaSdk::Instance()->IsEnterFromSidebar();
    SetActive(btnGetReward.get(), fromSidebar && !rewarded);
    SetActive(btnSidebar.get(), !fromSidebar && !rewarded);
    SetActive(txtFinish.get(), rewarded);
}

void DouyinSidebarUI::OnBtnSidebar() {
    PlayClickSFX();
    // The callback reaches the panel through a Ref, in case the answer comes after it is gone.
    Engine::Ref<DouyinSidebarUI> self(this);
    Vanta::VantaSdk::Instance()->NavigateToSidebar(
        [self] {
            if (DouyinSidebarUI* panel = self.get())
                PopupAnimation::Close(panel, panel->imgMask.get(), panel->main.get());
        },
        [](const std::string&) { Korvo::UI()->ShowTips(kNavigateFailed); });
}

void DouyinSidebarUI::OnBtnGetReward() {
    PlayClickSFX();
    // The button stays on screen while the popup shrinks: a second press must not pay again.
    if (RewardTaken()) return;
    SaveResources& wallet = DataMgr::resources();
    wallet.SetCoin(wallet.Coin() + kRewardCoins);
    // Saved before the red point event goes out, so a listener that checks the flag already finds
    // the reward taken.
    VantaFramework::SaveKit::SetInt(RedPointRules::kSidebarRewardKey, 1);
    // The wallet is already paid here. UpdateCoin is left to the animation's callback instead of
    // being sent right away.
    Korvo::UI()->PlayResAni(Table::ResourcesType::coin, kRewardCoins,
                            [] { Korvo::Event()->Send(MessageName::UpdateCoin); });
    SendEvent(MessageName::UpdateSidebarRedpoint);
    SetActive(btnGetReward.get(), false);
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

void DouyinSidebarUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
}

} // namespace Scrapfur
