/*
 * Turns the finished match into rewards and lets the player claim them. OnInit reads the player's
 * score and draws the rank as it stood before the match; OnShow pops the window in and, after the
 * same delay, Summarize works out the amounts, saves the experience and enables the claim buttons.
 * Experience is saved right away and only its bar is animated, while coins and diamonds are
 * credited in Claim. m_Summarized and m_Claimed keep the two steps from being repeated by another
 * show, click or video callback. A claim ends by starting the wait that leads home.
 */
#include "screens/battle/results/summarize_ui.h"
#include "screens/flow/match_replays.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "data/save/data_mgr.h"
#include "data/tables/military_rank_table.h"
#include "data/tables/table_enums.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/message_name.h"
#include "screens/flow/game_to_main_scene_command.h"
#include "services/channel/app_config.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace Scrapfur {

namespace {

// The rank's ID is appended to this prefix, so rank 7 loads "RankIcon/imgRank_7".
constexpr const char* kRankIcon = "RankIcon/imgRank_";
constexpr const char* kShareTitle = "掌上鏖战";

/// A float as it reads in a message: as short as it reads back ("9.5", "3").
std::string Decimal(float value) {
    char buffer[64];
    // Without a precision, to_chars picks the shortest digits that read back to the same float. It
    // writes no terminator, so the string is built from the range up to end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

using Vanta::AppChannel;
using Vanta::AppConfig;
using Vanta::VantaSdk;
using VantaFramework::Korvo;

void SummarizeUI::Awake() {
    main = Find<Engine::Transform>("main");
    imgExpFill = Find<Engine::Image>("main/expBar/imgExpFill");
    imgCurRankIcon = Find<Engine::Image>("main/imgCurRankIcon");
    imgNextRankIcon = Find<Engine::Image>("main/imgNextRankIcon");
    txtCurRankName = Find<Engine::Text>("main/txtCurRankName");
    txtNextRankName = Find<Engine::Text>("main/txtNextRankName");
    txtAddExp = Find<Engine::Text>("main/txtAddExp");
    txtCoinCount = Find<Engine::Text>("main/coin/txtCoinCount");
    txtDiamondCount = Find<Engine::Text>("main/diamond/txtDiamondCount");
    btnUpgrateWeapon = Find<Engine::Button>("main/btnUpgrateWeapon");
    btnOrdinary = Find<Engine::Button>("main/btnOrdinary");
    btnDouble = Find<Engine::Button>("main/btnDouble");
    btnShareRecord = Find<Engine::Button>("main/btnShareRecord");
    btnReplay = Find<Engine::Button>("main/btnReplay");
    // The child is tested first because its object is taken from it; without the child objMvp
    // stays empty.
    if (auto* mvp = Find<Engine::Transform>("main/objMvp")) objMvp = mvp->gameObject();
}

void SummarizeUI::OnInit(const VantaFramework::ObjectArgs& args) {
    BaseUI::OnInit(args);
    AddListener(btnUpgrateWeapon.get(), [this] { OnBtnUpgrateWeaponClick(); });
    AddListener(btnOrdinary.get(), [this] { OnBtnOrdinaryClick(); });
    AddListener(btnDouble.get(), [this] { OnBtnDoubleClick(); });
    const MatchReplays& replays = MatchReplays::Of(world());
    // The button needs both a recorded file and someone to handle the request, and OnBtnReplay
    // tests both again when clicked.
    SetActive(btnReplay.get(), replays.lastFile() && replays.onReplayRequested);
    AddListener(btnReplay.get(), [this] { OnBtnReplay(); });
    // Nothing to claim until the rewards are worked out.
    SetClaimButtons(false);
    // Without a game manager m_PlayerScore keeps its default value, and the rewards are worked out
    // from that.
    if (GameManager* gm = GameManager::Instance.get()) m_PlayerScore = gm->GetPlayerScore();
    // LoadRank comes first: UpdateRank and UpdateExp only read the two table pointers and
    // m_ExpOffset that it sets.
    LoadRank();
    UpdateRank();
    UpdateExp(static_cast<float>(DataMgr::militaryRank().Exp()));
    SetObjMvp();
    // The fly-ins are loaded by the home screen; a match started elsewhere loads them here.
    Korvo::UI()->InitEffect();
    // The share button is switched on for ByteDance alone, and only if the SDK has a recording to
    // share. WeChat hides the banner, and the remaining channels show one at the bottom.
    switch (AppConfig::CHANNEL()) {
    case AppChannel::ByteDanceMiniGame:
        if (VantaSdk::Instance()->CanShareRecord()) {
            SetActive(btnShareRecord.get(), true);
            AddListener(btnShareRecord.get(), [this] { OnBtnShareRecord(); });
        }
        break;
    case AppChannel::WeChat: SdkExtension::HideBanner(); break;
    default: SdkExtension::ShowBanner(Vanta::BannerType::Bottom); break;
    }
}

void SummarizeUI::OnShow() {
    BaseUI::OnShow();
    if (Engine::Transform* body = main.get()) {
        // Stops a pop-in still running from an earlier show, which would otherwise go on scaling
        // the same transform.
        Engine::Tween::KillTweensOf(body);
        body->SetLocalScale(Engine::Vector3::zero());
        Engine::Tween::Scale(body, 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack);
    }
    // Starts on each show; m_Summarized lets only the first one work out rewards.
    StartRoutine(SummarizeLater());
    SdkExtension::ShowInters("SummarizeUI");
}

void SummarizeUI::Dispose() {
    Release(imgCurRankIcon.get());
    Release(imgNextRankIcon.get());
}

Engine::Routine SummarizeUI::SummarizeLater() {
    // Waits as long as the pop-in lasts, so the numbers and the moving bar start once the window
    // has its full size.
    co_await Engine::WaitForSeconds{kPopSeconds};
    Summarize();
}

void SummarizeUI::Summarize() {
    // Set before any reward is handled: a second pass would add the match's experience to the save
    // again.
    if (m_Summarized) return;
    m_Summarized = true;
    const MatchRewards rewards = SummarizeRewards(GameData::gameModelType, m_PlayerScore.kill, m_PlayerScore.dead);
    m_AddExp = rewards.exp;
    m_AddCoin = rewards.coin;
    m_AddDiamond = rewards.diamond;
    SetText(txtCoinCount.get(), m_AddCoin);
    SetText(txtDiamondCount.get(), m_AddDiamond);
    SetText(txtAddExp.get(), "经验 +" + std::to_string(m_AddExp));
    AddExp(m_AddExp);
    // Enabled last, when the three amounts a claim reads are in place.
    SetClaimButtons(true);
}

// The save takes the experience before the bar moves, so leaving during the animation loses none
// of it. The cached rank tables still hold the old rank at this point, which lets the bar fill the
// old span first.
void SummarizeUI::AddExp(int exp) {
    const RankExpGain gain = AddRankExp(exp);
    m_ExpSaved += gain.after - gain.before;
    StartRoutine(FillExp(static_cast<float>(gain.before), gain.after));
}

// Moves the bar by m_FillSpeed points a second, one step a frame, and stops exactly at the target:
// at 30 a second, a gain of 45 takes about 1.5 seconds. If nothing was gained the loop does not
// run and the bar stays as OnInit drew it.
Engine::Routine SummarizeUI::FillExp(float from, int to) {
    float shown = from;
    while (shown < static_cast<float>(to)) {
        co_await Engine::NextFrame{};
        shown = std::min(shown + Engine::Time::deltaTime() * m_FillSpeed, static_cast<float>(to));
        const Table::MilitaryRankTable* next = m_NextMilitaryRankTable;
        // Comparing IDs keeps a next rank that is not above the current one from counting as a
        // promotion.
        const bool nextIsHigher = next && m_CurrentMilitaryRankTable && next->ID > m_CurrentMilitaryRankTable->ID;
        if (nextIsHigher && shown >= static_cast<float>(next->Exp)) {
            Upgrade(*next);
            // The saved rank has moved on already: the icons follow it.
            LoadRank();
            UpdateRank();
        }
        // Drawn after a possible LoadRank, so the fill is measured against the new rank's span.
        UpdateExp(shown);
    }
}

// Takes both ranks from the save and caches the distance between them. A missing table gives 0,
// which UpdateExp shows as a full bar.
void SummarizeUI::LoadRank() {
    const SaveMilitaryRank& rank = DataMgr::militaryRank();
    m_CurrentMilitaryRankTable = rank.GetCurrentMilitaryRankTable();
    m_NextMilitaryRankTable = rank.GetNextMilitaryRankTable();
    m_ExpOffset = m_CurrentMilitaryRankTable && m_NextMilitaryRankTable
                      ? m_NextMilitaryRankTable->Exp - m_CurrentMilitaryRankTable->Exp
                      : 0;
}

void SummarizeUI::UpdateRank() {
    if (const Table::MilitaryRankTable* current = m_CurrentMilitaryRankTable) {
        LoadSpriteAsync(imgCurRankIcon.get(), kRankIcon + std::to_string(current->ID));
        SetText(txtCurRankName.get(), current->Name);
    }
    if (const Table::MilitaryRankTable* next = m_NextMilitaryRankTable) {
        LoadSpriteAsync(imgNextRankIcon.get(), kRankIcon + std::to_string(next->ID));
        SetText(txtNextRankName.get(), next->Name);
    }
}

void SummarizeUI::UpdateExp(float exp) {
    // Also keeps the division below from dividing by zero.
    if (m_ExpOffset == 0 || !m_CurrentMilitaryRankTable) {
        SetFill(imgExpFill.get(), 1);
        return;
    }
    // With the current rank at 100 and the next at 250, 175 points fill (175 - 100) / 150 = 0.5 of
    // the bar.
    SetFill(imgExpFill.get(),
            (exp - static_cast<float>(m_CurrentMilitaryRankTable->Exp)) / static_cast<float>(m_ExpOffset));
}

void SummarizeUI::SetObjMvp() {
    GameManager* gm = GameManager::Instance.get();
    const std::vector<Score> sorted = gm ? gm->GetSortScore() : std::vector<Score>{};
    // The order of the tests matters: without a manager the list is empty, so neither front() nor
    // gm->player is reached. A top score without an owner shows no mark.
    SetActive(objMvp.get(), !sorted.empty() && sorted.front().owner && sorted.front().owner == gm->player);
}

void SummarizeUI::Upgrade(const Table::MilitaryRankTable& rank) { ReportRankUp(rank); }

void SummarizeUI::SetClaimButtons(bool interactable) {
    if (Engine::Button* ordinary = btnOrdinary.get()) ordinary->SetInteractable(interactable);
    if (Engine::Button* twice = btnDouble.get()) twice->SetInteractable(interactable);
}

void SummarizeUI::OnBtnOrdinaryClick() {
    // Before Summarize has run the amounts are still 0, and a claim would use up the only one for
    // nothing.
    if (m_Claimed || !m_Summarized) return;
    Claim(false);
}

void SummarizeUI::OnBtnDoubleClick() {
    PlayClickSFX();
    if (m_Claimed || !m_Summarized) return;
    SdkExtension::Report_RewardAd_BtnClick(kDoubleRewardScene);
    // With no video ready the player gets a tip and nothing is claimed, so the plain claim stays
    // open.
    if (!VantaSdk::Instance()->GetVideoFlag()) {
        ShowTips("暂无广告");
        return;
    }
    // The video ends on a later frame: the panel may have claimed or gone by then.
    Engine::Ref<SummarizeUI> self(this);
    SdkExtension::ShowAD(kDoubleRewardScene, [self] {
        SummarizeUI* live = self.get();
        if (live && !live->m_Claimed) live->Claim(true);
    });
}

void SummarizeUI::Claim(bool doubled) {
    // Set before anything is credited, so a video callback or click that comes later finds the
    // claim taken.
    m_Claimed = true;
    SetClaimButtons(false);
    const MatchRewards claimed = ClaimedRewards({m_AddExp, m_AddCoin, m_AddDiamond}, doubled);
    // The doubled claim is credited under its own source, which keeps it apart from a plain one.
    CreditCoinsAndDiamonds(claimed, doubled ? SS_Res::get_GameDouble : SS_Res::get_Game);
    // One line with everything this match put into the save, for whoever checks the wallet.
    Engine::Log::Info(fmt::format("Summary claimed{}: coins +{}, diamonds +{}, rank experience +{}",
                                  doubled ? " (doubled)" : "", claimed.coin, claimed.diamond, m_ExpSaved));
    // The fly-in shows one coin per 100 and one diamond per 10 of what it is given.
    const int shown = doubled ? 20 : 10;
    VantaFramework::UIManager* ui = Korvo::UI();
    const auto at = [](Engine::Text* count) {
        return count ? count->transform()->position() : Engine::Vector3::zero();
    };
    // The scaling affects only the animation, not the credit. For 50 coins a plain claim passes
    // 500 and flies 5 coins, a doubled one passes 1000 and flies 10. For 3 diamonds it is 30 and
    // 3, or 60 and 6.
    ui->PlayResAni(Table::ResourcesType::coin, m_AddCoin * shown, at(txtCoinCount.get()),
                   [] { Korvo::Event()->Send(VantaFramework::MessageName::UpdateCoin); });
    ui->PlayResAni(Table::ResourcesType::diamond, m_AddDiamond * shown, at(txtDiamondCount.get()),
                   [] { Korvo::Event()->Send(VantaFramework::MessageName::UpdateDiamond); });
    StartRoutine(ReturnHomeLater());
}

Engine::Routine SummarizeUI::ReturnHomeLater() {
    co_await Engine::WaitForSeconds{kHomeDelay};
    OnBtnReturnHome();
}

void SummarizeUI::OnBtnReplay() {
    PlayClickSFX();
    MatchReplays& replays = MatchReplays::Of(world());
    if (!replays.lastFile() || !replays.onReplayRequested) return;
    // Watching the match again must not cost its reward: an unclaimed one is claimed first.
    if (!m_Claimed) Claim(false);
    replays.onReplayRequested(*replays.lastFile());
}

void SummarizeUI::OnBtnShareRecord() {
    VantaSdk* sdk = VantaSdk::Instance();
    const float seconds = sdk->GetRecordDuration();
    // A recording of 9.5 seconds is turned down with its length in the tip; one of exactly 10 goes
    // on.
    if (seconds < kMinShareSeconds) {
        ShowTips("录制时长不足10秒,当前录制时长为" + Decimal(seconds));
        Engine::Log::Info("录制时间为:" + Decimal(seconds));
    } else if (sdk->CanShareRecord()) {
        Engine::Ref<SummarizeUI> self(this);
        // Success and failure end alike, with a tip and the button hidden. The share can finish
        // after the panel has gone, so the Ref is checked first.
        const auto done = [self](const char* tip) {
            if (SummarizeUI* live = self.get()) {
                live->ShowTips(tip);
                live->SetActive(live->btnShareRecord.get(), false);
            }
        };
        sdk->ShareRecord([done] { done("分享成功"); }, [done](const std::string&) { done("分享失败"); }, {},
                         kShareTitle, {kShareTitle});
    }
    sdk->ClearRecord();
}

void SummarizeUI::OnBtnReturnHome() { GameToMainSceneCommand().Excute({}); }

} // namespace Scrapfur
