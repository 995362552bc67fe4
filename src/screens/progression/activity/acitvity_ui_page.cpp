/*
 * Runs one activity page, with the activity picked by the node's name, such as page_0. Awake turns
 * the name into an id and reads the reward and the progress for it, OnEnable shows the receive
 * button once the goal is met, and a press pays the reward. An id of -1 marks a node that names no
 * activity, and the later steps return early on it. The counts on display are those read in Awake,
 * while a press reads the save afresh.
 */
#include "screens/progression/activity/acitvity_ui_page.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/res_fly_in.h"
#include "screens/progression/activity/activity_ui.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

#include <charconv>

namespace Scrapfur {

int AcitvityUI_Page::IdOfName(const std::string& name) {
    const std::string_view prefix = kNamePrefix;
    // A name that is just the prefix is refused too, as it leaves no digits to parse.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
    int id = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, id);
    // The whole rest of the name must be a number in range. With the prefix page_, page_1x stops
    // at the x and page_-1 parses to a negative id, so both give -1.
    if (error != std::errc() || end != last || id < 0 || id >= SaveActivity::ActivityCount) return -1;
    return id;
}

void AcitvityUI_Page::Awake() {
    btnReceive = Find<Engine::Button>("btnReceive");
    txtProcess = Find<Engine::Text>("txtProcess");
    txtReward = Find<Engine::Text>("txtReward");
    imgFill = Find<Engine::Image>("bar/imgFill");
    acitvityID = IdOfName(gameObject()->name());
    if (acitvityID < 0) {
        Engine::Log::Error(fmt::format("AcitvityUI_Page: the node {} names no activity (page_0 to page_{})",
                                       gameObject()->name(), SaveActivity::ActivityCount - 1));
        return;
    }
    // Negative ids have returned above, so the cast cannot wrap. kRewards needs an entry for each
    // id below ActivityCount.
    reward = kRewards[static_cast<size_t>(acitvityID)];
    AddListener(btnReceive.get(), [this] { OnBtnReceiveClick(); });
    SetText(txtReward.get(), fmt::format("x{0}", reward));
    // A page built before the save is loaded (the asset walk) keeps its layout's progress.
    if (!DataMgr::IsInitialized()) return;
    const SaveActivity& activity = DataMgr::activity();
    m_CompleteCount = activity.GetActivityCompleteCount(acitvityID);
    m_TotalCount = activity.GetActivityTotalCount(acitvityID);
    SetText(txtProcess.get(), fmt::format("({0}/{1})", m_CompleteCount, m_TotalCount));
    SetFill(imgFill.get(), activity.GetActivityCompleteProgress(acitvityID));
}

void AcitvityUI_Page::OnEnable() {
    PlayClickSFX();
    // A total of zero or less does not count as reached, though 0 of 0 would pass the comparison
    // that follows.
    if (acitvityID < 0 || m_TotalCount <= 0 || m_CompleteCount < m_TotalCount) return;
    SetActive(btnReceive.get(), true);
    if (DataMgr::activity().GetActivityReceiveStatus(acitvityID)) MarkCollected();
}

void AcitvityUI_Page::MarkCollected() {
    // Still pressable (it answers that the reward is collected), but it no longer calls for it.
    SetText(Find<Engine::Text>(btnReceive.get(), "txt"), kCollectedCaption);
    if (Engine::Button* button = btnReceive.get())
        SetColor(button->gameObject()->GetComponent<Engine::Image>(), kCollectedTint);
}

void AcitvityUI_Page::OnBtnReceiveClick() {
    PlayClickSFX();
    if (acitvityID < 0) return;
    SaveActivity& activity = DataMgr::activity();
    if (activity.GetActivityReceiveStatus(acitvityID)) {
        ShowTips("奖励已领取");
        return;
    }
    // The button only shows once the goal is reached; a call before that pays nothing.
    if (activity.GetActivityCompleteCount(acitvityID) < activity.GetActivityTotalCount(acitvityID)) return;
    // Marked as received before the wallet is paid, so a further press stops at the check above.
    activity.SetActivityReceiveStatus(acitvityID);
    MarkCollected();
    SaveResources& wallet = DataMgr::resources();
    ActivityUI* panel = gameObject()->GetComponentInParent<ActivityUI>();
    // Ids 0 and 1 pay coins, the higher ones diamonds; the tip and the report below follow the
    // same choice.
    const bool coin = acitvityID <= 1;
    if (coin) {
        wallet.SetCoin(wallet.Coin() + reward);
        // A page without an ActivityUI above it has no panel to play the effect, so it starts the
        // fly-in itself.
        if (panel) panel->PlayCoinEft(reward);
        else FlyInThenUpdate(Table::ResourcesType::coin, reward);
    } else {
        wallet.SetDiamond(wallet.Diamond() + reward);
        if (panel) panel->PlayDiamondEft(reward);
        else FlyInThenUpdate(Table::ResourcesType::diamond, reward);
    }
    ShowTips(fmt::format("{0}+{1}", coin ? "获取金币" : "获取钻石", reward));
    SdkExtension::ReportResEvent(coin ? Table::ResourcesType::coin : Table::ResourcesType::diamond, reward,
                                 SS_Res::get_Activity);
}

} // namespace Scrapfur
