// The headless runner over a save folder: every match ends with the summary claimed the ordinary
// way, so the saved coins, diamonds and rank experience grow by what each line reports.
#include "app/headless_runner.h"
#include "app/options.h"
#include "content/content.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace Scrapfur;

namespace {

/// The report lines of one runner call (the summary line left out).
std::vector<nlohmann::ordered_json> RunMatches(const TempDir& dir, uint64_t seed, int matches) {
    AppOptions options;
    options.match = "Single";
    options.seed = seed;
    options.matches = matches;
    options.dataDir = dir.Path().string();
    std::ostringstream out;
    std::streambuf* console = std::cout.rdbuf(out.rdbuf());
    const int code = RunHeadlessMatches(options, Content::RegisterAll);
    std::cout.rdbuf(console);
    EXPECT_EQ(code, 0);
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
        if (!parsed.contains("summary")) lines.push_back(std::move(parsed));
    }
    return lines;
}

struct Saved {
    int coin = 0, diamond = 0, exp = 0;
};

Saved ReadSave(const TempDir& dir) {
    std::ifstream file(dir.Path() / Engine::PreferenceStore::kFileName);
    const nlohmann::json store = nlohmann::json::parse(file);
    const nlohmann::json& ints = store.at("ints");
    return {ints.value("Scrapfur_coin", 0), ints.value("Scrapfur_diamond", 0), ints.value("Scrapfur_exp", 0)};
}

} // namespace

TEST(HeadlessRunner, EachMatchClaimsItsRewardsIntoTheSaveFolder) {
    TempDir dir;
    const std::vector<nlohmann::ordered_json> first = RunMatches(dir, 1, 2);
    ASSERT_EQ(first.size(), 2u);
    Saved expected;
    for (const nlohmann::ordered_json& line : first) {
        // The rewards close the line, after everything it said before.
        ASSERT_EQ(line.back(), line.at("rewards"));
        EXPECT_EQ(std::prev(line.end()).key(), "rewards");
        const nlohmann::ordered_json& rewards = line.at("rewards");
        EXPECT_EQ(rewards.size(), 3u);
        // The player's kills decide them (free-for-all: experience kills + 1, at most 5).
        const int kills = line.at("fighters").at(0).at("kills");
        EXPECT_EQ(rewards.at("exp"), std::min(kills + 1, 5));
        EXPECT_GE(rewards.at("coin"), 0);
        EXPECT_EQ(rewards.at("diamond"), std::min(2 * kills + 10, 50));
        expected.coin += rewards.at("coin").get<int>();
        expected.diamond += rewards.at("diamond").get<int>();
        expected.exp += rewards.at("exp").get<int>();
    }
    Saved saved = ReadSave(dir);
    EXPECT_EQ(saved.coin, expected.coin);
    EXPECT_EQ(saved.diamond, expected.diamond);
    EXPECT_EQ(saved.exp, expected.exp);

    // A later run on the same folder goes on from there, and the same seed plays the same match.
    const std::vector<nlohmann::ordered_json> again = RunMatches(dir, 1, 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].dump(), first[0].dump());
    saved = ReadSave(dir);
    EXPECT_EQ(saved.coin, expected.coin + again[0]["rewards"]["coin"].get<int>());
    EXPECT_EQ(saved.exp, expected.exp + again[0]["rewards"]["exp"].get<int>());
}
