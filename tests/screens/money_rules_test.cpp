// The rules every payment of the progression screens keeps: balances never below zero, a
// purchase or award all or nothing, a video's reward only for a video watched and only once, a
// rank's award once per rank.
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "demo_ads_world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/persistence/save_kit.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/intensify_ui.h"
#include "screens/progression/rank_ui.h"
#include "screens/progression/tips_ui.h"
#include "services/sdk/base_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Scrapfur;
using VantaFramework::SaveKit;

namespace {

/// A channel whose videos stay on screen until the test answers them.
class HeldVideoSdk final : public Vanta::BaseSdk {
public:
    explicit HeldVideoSdk(int* shown) : m_Shown(shown) {}
    void InitSdk(Callback success, FailCallback /*fail*/) override { success(); }
    bool GetVideoFlag() override { return true; }
    void ShowVideo(const std::string& /*sceneName*/) override { ++*m_Shown; }

private:
    int* m_Shown;
};

class MoneyRules : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    MoneyRules() {
        Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
    }
    template <class T>
    T* Opened() {
        ui()->Open<T>();
        frames().StepSeconds(PopupAnimation::kSeconds + 0.1);
        return ui()->GetBase<T>();
    }
    /// Presses that land in the same frame, then the frame.
    void PressInOneFrame(const Engine::Component* target, int presses) {
        Engine::EventSystem& events = Engine::EventSystem::Of(world());
        for (int i = 0; i < presses; ++i) {
            events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, Middle(target)});
            events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, Middle(target)});
        }
        frames().Step();
    }
    std::string Tip() {
        auto* tips = ui()->GetBase<TipsUI>();
        return tips && tips->txtContent ? tips->txtContent->text() : "";
    }
    SaveResources& wallet() { return DataMgr::resources(); }
    SaveTalent& talent() { return DataMgr::talent(); }
};

} // namespace

TEST_F(MoneyRules, BalancesStayBetweenZeroAndTheMost) {
    struct Case {
        int written;
        int kept;
    };
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {-1, 0},
        {-2'000'000'000, 0},
        {SaveResources::MaxAmount, SaveResources::MaxAmount},
        {SaveResources::MaxAmount + 1, SaveResources::MaxAmount},
    };
    for (const Case& c : cases) {
        wallet().SetCoin(c.written);
        wallet().SetDiamond(c.written);
        EXPECT_EQ(wallet().Coin(), c.kept) << c.written;
        EXPECT_EQ(wallet().Diamond(), c.kept) << c.written;
        EXPECT_EQ(std::get<std::int32_t>(services.run.OnDisk().at("Scrapfur_coin")), c.kept) << c.written;
    }
}

// Each pack pays exactly once for a video watched to its end, however the channel answers and
// however often the button is pressed before it does.
TEST_F(MoneyRules, AWalletPackPaysOnceAndOnlyForAWatchedVideo) {
    struct Case {
        const char* what;
        int presses;
        std::vector<bool> answers; // what the channel reports, in order
        bool paid;
    };
    const Case cases[] = {
        {"watched", 1, {true}, true},
        {"failed", 1, {false}, false},
        {"closed early, then a late success", 1, {false, true}, false},
        {"success reported twice", 1, {true, true}, true},
        {"two presses in one frame", 2, {true, true}, true},
        {"no answer yet", 1, {}, false},
    };
    for (CoinAndDiamondUI::Page page : {CoinAndDiamondUI::Page::Coin, CoinAndDiamondUI::Page::Diamond}) {
        const bool coin = page == CoinAndDiamondUI::Page::Coin;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(coin ? "coins: " : "diamonds: ") + c.what);
            int shown = 0;
            services.sdk->InstallSdk(std::make_unique<HeldVideoSdk>(&shown));
            wallet().SetCoin(10);
            wallet().SetDiamond(10);
            CoinAndDiamondUI* panel = Opened<CoinAndDiamondUI>();
            ASSERT_NE(panel, nullptr);
            panel->OpenPage(page);
            frames().Step();
            PressInOneFrame(coin ? panel->btnReceiveCoin.get() : panel->btnReceiveDiamond.get(), c.presses);
            EXPECT_EQ(shown, c.presses); // a press asks for a video; the newest request is the one answered
            for (bool watched : c.answers) services.sdk->OnRewardVideoCallBack(watched);
            frames().StepSeconds(2);
            const int pack = coin ? CoinAndDiamondUI::kCoinPack : CoinAndDiamondUI::kDiamondPack;
            EXPECT_EQ(coin ? wallet().Coin() : wallet().Diamond(), 10 + (c.paid ? pack : 0));
            EXPECT_EQ(coin ? wallet().Diamond() : wallet().Coin(), 10);
            if (c.answers.empty()) {
                services.sdk->OnRewardVideoCallBack(false);
            } else {
                services.sdk->OnRewardVideoCallBack(true); // nothing is waiting any more
            }
            EXPECT_EQ(coin ? wallet().Coin() : wallet().Diamond(), 10 + (c.paid ? pack : 0));
            ui()->CloseAll();
            frames().Step();
        }
    }
}

TEST_F(MoneyRules, ATalentIsBoughtWholeOrNotAtAll) {
    // The shipped tree: talent 1 costs 1, 2 and 3 hang off 1 and cost 1, 4 hangs off 2 and costs 2.
    struct Case {
        const char* what;
        int points;
        std::vector<int> unlocked;
        int talent;
        bool bought;
    };
    const Case cases[] = {
        {"the root, exactly enough", 1, {}, 1, true}, {"the root, no points", 0, {}, 1, false},
        {"already unlocked", 5, {1}, 1, false},       {"its prerequisite locked", 5, {}, 2, false},
        {"one point short", 1, {1, 2}, 4, false},     {"enough, prerequisite met", 2, {1, 2}, 4, true},
        {"an unknown talent", 5, {1}, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talent().ResetTalent();
        talent().SetAllTalent(20);
        talent().SetAvailableTalent(20);
        for (int id : c.unlocked) ASSERT_TRUE(talent().UnlockTalent(id));
        talent().SetAvailableTalent(c.points);
        const std::vector<std::int32_t> before = talent().GetSortTalentID();
        const Table::TalentTable* record = c.talent <= 13 ? talent().GetTalentTable(c.talent) : nullptr;
        EXPECT_EQ(talent().UnlockTalent(c.talent), c.bought);
        EXPECT_EQ(talent().HasTalent(c.talent), c.bought || std::ranges::count(before, c.talent) > 0);
        EXPECT_EQ(talent().AvailableTalent(), c.points - (c.bought && record ? record->NeedTalentPoint : 0));
        EXPECT_GE(talent().AvailableTalent(), 0);
        EXPECT_EQ(talent().GetSortTalentID().size(), before.size() + (c.bought ? 1 : 0));
    }
}

// The confirmation pressed twice in a frame, and the points taken away while it was open: the
// panel spends only what is there.
TEST_F(MoneyRules, TheUnlockQuestionSpendsOnceEvenPressedTwice) {
    talent().AddTalent(1);
    IntensifyUI* panel = Opened<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    panel->OnClickTalent(1);
    frames().StepSeconds(0.5);
    ASSERT_TRUE(panel->btnOk->gameObject()->activeInHierarchy());
    panel->btnOk->onClick().Invoke();
    panel->btnOk->onClick().Invoke();
    EXPECT_EQ(talent().AvailableTalent(), 0);
    EXPECT_EQ(talent().GetSortTalentID(), std::vector<std::int32_t>{1});

    talent().AddTalent(1);
    panel->OnClickTalent(2);
    frames().StepSeconds(0.5);
    talent().SetAvailableTalent(0);
    panel->btnOk->onClick().Invoke();
    EXPECT_FALSE(talent().HasTalent(2));
    EXPECT_EQ(talent().AvailableTalent(), 0);
    EXPECT_FALSE(panel->tipsWnd->gameObject()->activeSelf());

    // The reset refunds every point earned, whatever was spent.
    talent().SetAvailableTalent(1);
    panel->btnOk->onClick().Invoke();
    panel->btnResetIntensify->onClick().Invoke();
    EXPECT_EQ(talent().AvailableTalent(), talent().AllTalent());
    EXPECT_EQ(talent().AllTalent(), 2);
    EXPECT_TRUE(talent().GetSortTalentID().empty());
}

// Every kind of award, each rank's pressed twice in one frame and tried again later: paid once.
TEST_F(MoneyRules, EachReachedRankPaysEveryPartOfItsAwardOnce) {
    DataMgr::militaryRank().SetExp(420);
    ui()->InitEffect();
    RankUI* panel = Opened<RankUI>();
    ASSERT_NE(panel, nullptr);
    SaveMilitaryRank& rank = DataMgr::militaryRank();
    for (int id = 2; id <= 15; ++id) {
        SCOPED_TRACE("rank " + std::to_string(id));
        const Table::MilitaryRankTable* record = rank.GetMilitaryRankTable(id);
        ASSERT_NE(record, nullptr);
        const int coins = wallet().Coin(), diamonds = wallet().Diamond(), points = talent().AllTalent();
        Engine::Button* button = panel->trsRankIconRoot->GetChild(id - 1)
                                     ->Find("btnReceiveAward")
                                     ->gameObject()
                                     ->GetComponent<Engine::Button>();
        button->onClick().Invoke();
        button->onClick().Invoke();
        frames().StepSeconds(3); // the fly-in lands
        panel->ReceiveAward(id);
        frames().StepSeconds(3);
        EXPECT_EQ(talent().AllTalent(), points + record->Talent);
        EXPECT_EQ(wallet().Coin(), coins + record->Gold);
        EXPECT_EQ(wallet().Diamond(), diamonds + (record->Gold > 0 ? 0 : record->Diamond));
        if (record->RoleID > 0) {
            EXPECT_TRUE(DataMgr::role().HasRole(record->RoleID));
        }
        EXPECT_TRUE(rank.IsReceivedMilitaryRankAward(id));
    }
    EXPECT_EQ(talent().AvailableTalent(), talent().AllTalent());
}

// Inside a batch the file keeps the state before it; the outermost batch's end writes them all.
TEST_F(MoneyRules, ASaveBatchReachesTheFileOnlyWhenItEnds) {
    wallet().SetCoin(5);
    {
        SaveKit::Batch outer;
        wallet().SetCoin(700);
        {
            SaveKit::Batch inner;
            talent().AddTalent(3);
        }
        EXPECT_EQ(std::get<std::int32_t>(services.run.OnDisk().at("Scrapfur_coin")), 5);
        EXPECT_EQ(services.run.TextOnDisk("Scrapfur_saveTalentTable"), "");
        EXPECT_EQ(wallet().Coin(), 700); // the game sees its own writes at once
    }
    EXPECT_EQ(std::get<std::int32_t>(services.run.OnDisk().at("Scrapfur_coin")), 700);
    EXPECT_EQ(services.run.TextOnDisk("Scrapfur_saveTalentTable"),
              R"({"allTalent":3,"availableTalent":3,"unLockTalentNode":[]})");
}
