// The summary's reward rule, the claim's credit and the rank experience it brings, as the summary
// panel and the headless runner both use them.
#include "battle/match/match_rewards.h"
#include "data/save/data_mgr.h"
#include "data/tables/military_rank_table.h"
#include "engine/core/log.h"
#include "services/sdk/base_sdk.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scrapfur;

namespace {

/// Every analytics event and user property, as "<event> <fields>" and "user <fields>".
class RecordingSdk final : public Vanta::BaseSdk {
public:
    explicit RecordingSdk(std::shared_ptr<std::vector<std::string>> out) : m_Out(std::move(out)) {}
    void InitSdk(Callback success, FailCallback) override { success(); }
    void Track(const std::string& eventName, const Vanta::KVItems& items, Vanta::EventLevel) override {
        m_Out->push_back(eventName + " " + Vanta::KVItemsExtension::ToTrackText(items));
    }
    void TrackUserProperty(const Vanta::KVItems& items) override {
        m_Out->push_back("user " + Vanta::KVItemsExtension::ToTrackText(items));
    }

private:
    std::shared_ptr<std::vector<std::string>> m_Out;
};

class MatchRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.Start();
        Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<RecordingSdk>(sent));
    }
    Testing::SaveRun run;
    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();
};

} // namespace

TEST(MatchRewards, TheRuleByModeWithAndWithoutTheDoubling) {
    struct Case {
        GameModelType mode;
        int kills, deaths;
        MatchRewards plain;
    };
    const Case cases[] = {
        {GameModelType::Single, 10, 4, {5, 76, 30}}, // experience 11 is cut to 5
        {GameModelType::Team, 0, 40, {1, 0, 10}},    // coins cannot go below nothing
        {GameModelType::Blast, 3, 2, {4, 43, 16}},
        {GameModelType::OuterSpace, 1, 0, {2, 35, 12}},
        {GameModelType::CaptureFlag, 2, 9, {3, 31, 14}},
        {GameModelType::Grenades, 30, 0, {5, 100, 50}},   // coins and diamonds at their caps
        {GameModelType::Biochemical, 7, 0, {2, 44, 17}},  // odd kills: one more experience
        {GameModelType::Biochemical, 8, 30, {1, 46, 18}}, // deaths do not count against zombies
        {GameModelType::Biochemical, 45, 0, {2, 100, 50}},
        {GameModelType::Biochemical, 0, 0, {1, 30, 10}},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::string(NameOf(c.mode)) + " " + std::to_string(c.kills) + "/" + std::to_string(c.deaths);
        const MatchRewards plain = SummarizeRewards(c.mode, c.kills, c.deaths);
        EXPECT_EQ(plain, c.plain) << what;
        EXPECT_EQ(ClaimedRewards(plain, false), c.plain) << what;
        // The video doubles the coins and diamonds; the experience was credited before the claim.
        EXPECT_EQ(ClaimedRewards(plain, true), (MatchRewards{c.plain.exp, 2 * c.plain.coin, 2 * c.plain.diamond}))
            << what;
    }
}

TEST_F(MatchRewardsTest, AClaimCreditsTheWalletAndReportsBothResources) {
    DataMgr::resources().SetCoin(100);
    DataMgr::resources().SetDiamond(7);
    CreditCoinsAndDiamonds(ClaimedRewards({5, 76, 30}, true), SS_Res::get_GameDouble);
    EXPECT_EQ(DataMgr::resources().Coin(), 252);
    EXPECT_EQ(DataMgr::resources().Diamond(), 67);
    EXPECT_EQ(*sent, (std::vector<std::string>{
                         R"(res {"res_Type":"coin","res_Number":152,"res_Action":"get_GameDouble"})",
                         R"(res {"res_Type":"diamond","res_Number":60,"res_Action":"get_GameDouble"})"}));
    // Saved at once: the next run reads the new balance.
    run.Restart(Testing::UtcMillis(2026, 3, 5, 13));
    EXPECT_EQ(DataMgr::resources().Coin(), 252);
}

TEST_F(MatchRewardsTest, ExperienceIsSavedAtOnceWithinItsCapAndNamesTheRanksItReaches) {
    struct Case {
        int before, add;
        RankExpGain gain;
        std::vector<int> reached;
    };
    // Rank thresholds: 2 at 5, 3 at 12, ..., 15 at 420.
    const Case cases[] = {
        {0, 5, {0, 5}, {2}},                                  // exactly on a threshold reaches it
        {0, 4, {0, 4}, {}},       {5, 5, {5, 10}, {}},        // already held: not reached again
        {10, 5, {10, 15}, {3}},   {418, 5, {418, 420}, {15}}, // the store keeps at most 420
        {420, 5, {420, 420}, {}},
    };
    for (const Case& c : cases) {
        DataMgr::militaryRank().SetExp(c.before);
        const RankExpGain gain = AddRankExp(c.add);
        EXPECT_EQ(gain.before, c.gain.before) << c.before;
        EXPECT_EQ(gain.after, c.gain.after) << c.before;
        EXPECT_EQ(DataMgr::militaryRank().Exp(), c.gain.after) << c.before;
        std::vector<int> reached;
        for (const Table::MilitaryRankTable* rank : RanksReached(gain)) reached.push_back(rank->ID);
        EXPECT_EQ(reached, c.reached) << c.before;
    }
}

TEST_F(MatchRewardsTest, ARankUpIsLoggedAndSentAsTheRankProperty) {
    Engine::LogCapture log;
    ReportRankUp(*DataMgr::militaryRank().GetMilitaryRankTable(2));
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Info, "升级"), 1);
    EXPECT_EQ(*sent, std::vector<std::string>{R"(user {"rc_rank":"2_上等兵"})"});
}
