#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/crash_child.h"
#include "support/save_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace Scrapfur;

namespace {

std::vector<int> IntList(const Engine::PreferenceStore& store, const std::string& key) {
    const std::string text = store.GetString(key, "");
    return text.empty() ? std::vector<int>{} : nlohmann::json::parse(text).get<std::vector<int>>();
}

/// Empty when the file holds a state that the helper's operations can reach whole: every
/// received award paid in full and nothing else, every talent paid for, packs paid whole.
std::string Check(const Engine::PreferenceStore& store) {
    std::string problems;
    const std::vector<int> awards = IntList(store, "Scrapfur_saveMilitaryRankAwardList");
    if (std::set<int>(awards.begin(), awards.end()).size() != awards.size()) problems += " an award received twice;";
    int points = 0, gold = 0, diamonds = 0;
    std::set<int> roles;
    for (const std::string& text : {store.GetString("Scrapfur_saveRoleTableList", "")}) {
        if (text.empty()) continue;
        for (const auto& role : nlohmann::json::parse(text)) roles.insert(role.at("id").get<int>());
    }
    for (int id = 2; id <= 15; ++id) {
        const Table::MilitaryRankTable* rank = DataMgr::militaryRank().GetMilitaryRankTable(id);
        const bool received = std::ranges::count(awards, id) > 0;
        if (received) {
            points += rank->Talent;
            gold += rank->Gold;
            diamonds += rank->Gold > 0 ? 0 : rank->Diamond;
        }
        if (rank->RoleID > 0 && roles.count(rank->RoleID) != (received ? 1u : 0u))
            problems += " fighter " + std::to_string(rank->RoleID) + " and rank " + std::to_string(id) + " disagree;";
    }
    const std::string talentText = store.GetString("Scrapfur_saveTalentTable", "");
    if (!talentText.empty()) {
        const nlohmann::json talent = nlohmann::json::parse(talentText);
        int spent = 0;
        for (int id : talent.at("unLockTalentNode").get<std::vector<int>>())
            spent += DataMgr::talent().GetTalentTable(id)->NeedTalentPoint;
        if (talent.at("allTalent").get<int>() != points) problems += " talent points earned without their award;";
        if (talent.at("availableTalent").get<int>() != points - spent) problems += " talents not paid for;";
    } else if (points != 0) {
        problems += " an award without its talent points;";
    }
    const int coinPacks = store.GetInt("Scrapfur_coin", 0) - gold;
    const int diamondPacks = store.GetInt("Scrapfur_diamond", 0) - diamonds;
    if (coinPacks < 0 || coinPacks % 3000 != 0) problems += " coins " + std::to_string(coinPacks) + " off;";
    if (diamondPacks < 0 || diamondPacks % 200 != 0) problems += " diamonds " + std::to_string(diamondPacks) + " off;";
    if (!problems.empty())
        problems += " (awards " + store.GetString("Scrapfur_saveMilitaryRankAwardList", "") + ", talents " +
                    talentText + ", coins " + std::to_string(store.GetInt("Scrapfur_coin", 0)) + ")";
    return problems;
}

} // namespace

// Kills the player of the paying panels at random moments: the file must always hold a state
// from between two operations, never one cut in the middle (an award marked but not paid, points
// without their award, a fighter without its rank).
TEST(MoneyCrash, AKilledGameKeepsTheStateBeforeOrAfterEachPayment) {
    Testing::SaveRun tables; // the shipped tables, for the check
    tables.Start();
    TempDir dir;
    const std::string file = (dir.Path() / "prefs.json").string();
    std::mt19937 rng(20270103);
    std::uniform_int_distribution<int> delayUs(0, 300'000);
    int kills = 0;
    std::int32_t operations = 0; // finished in all runs together
    for (int run = 0; kills < 40 && run < 120; ++run) {
        Testing::CrashChild child = Testing::SpawnCrashChild(money_crash_helper_PATH, file);
        ASSERT_GT(child.pid, 0) << "cannot start " << money_crash_helper_PATH;
        std::int32_t report = -1;
        ASSERT_TRUE(Testing::ReadCrashReport(child.reports, report, 60000)) << "helper never became ready";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "helper ended by itself, status " << status;
        ++kills;
        const std::int32_t ready = report;
        while (Testing::ReadCrashReport(child.reports, report, 20000)) {
        }
        operations += report - ready;
        ::close(child.reports);

        Engine::LogCapture log;
        Engine::PreferenceStore store;
        store.Open(file);
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().text;
        ASSERT_EQ(Check(store), "");
    }
    EXPECT_GE(kills, 40);
    EXPECT_GT(operations, 100); // the kills fell all over the cycle, not only on its start
}
