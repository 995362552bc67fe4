// The difficulty table reaching the bot rules: each level's numbers are what the bots draw.
#include "battle/ai/bot_tuning.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Scrapfur;

namespace {

// Runs its tests once per level. The level is set outside the fixture, so TearDown puts Normal
// back for tests that run later in the same process. The scene is built before SetUp runs, but
// fighters are added in the test bodies, after the level is in force.
class BotDifficultyTest : public ::testing::TestWithParam<BotDifficulty> {
protected:
    void SetUp() override { SetBotDifficulty(GetParam()); }
    void TearDown() override { SetBotDifficulty(BotDifficulty::Normal); }
    const BotTuning& tuning() const { return TuningOf(GetParam()); }

    std::unique_ptr<Testing::FighterScene> scene = std::make_unique<Testing::FighterScene>(GameModelType::Team);
};

} // namespace

TEST_P(BotDifficultyTest, WalkingDecisionsAndAimSlipsComeFromTheLevelsNumbers) {
    // A fixed seed makes the 500 draws, and so the extremes found, the same on each run.
    Engine::Random::InitState(3);
    Role* bot = scene->AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {0, 0});
    float shortest = 1e9f, longest = 0, widestSlip = 0;
    for (int i = 0; i < 500; ++i) {
        // Clearing the interval makes the next AIMove decide anew, which gives a fresh interval
        // and aim slip per pass.
        bot->moveInterval = 0;
        bot->AIMove();
        shortest = std::min(shortest, bot->moveInterval);
        longest = std::max(longest, bot->moveInterval);
        widestSlip = std::max(widestSlip, std::fabs(bot->aimSlip));
    }
    EXPECT_GE(shortest, tuning().minMoveInterval);
    EXPECT_LE(longest, tuning().maxMoveInterval);
    // The draws cover the range, not a corner of it.
    EXPECT_LT(shortest, tuning().minMoveInterval + 0.1f * (tuning().maxMoveInterval - tuning().minMoveInterval));
    // On Normal the range is 1 to 5, so the shortest draw must be under 1.4 and the longest over
    // 4.6.
    EXPECT_GT(longest, tuning().maxMoveInterval - 0.1f * (tuning().maxMoveInterval - tuning().minMoveInterval));
    EXPECT_LE(widestSlip, tuning().aimError);
    // A level with no aim error must give exactly 0. Otherwise the widest slip must pass 80% of
    // the limit, to show that the number is really used.
    if (tuning().aimError > 0) EXPECT_GT(widestSlip, 0.8f * tuning().aimError);
    else EXPECT_EQ(widestSlip, 0.0f);
}

TEST_P(BotDifficultyTest, ABotPullsTheTriggerAfterTheLevelsReaction) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        scene.reset(); // one world at a time
        scene = std::make_unique<Testing::FighterScene>(GameModelType::Team);
        scene->AddGround({0, -0.5f}, {40, 1});
        Engine::Random::InitState(seed);
        Role* bot = scene->AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {0, 0});
        bot->activeAI = true;
        // Standing still keeps the enemy at the same 3 m for the whole measurement.
        bot->moveSpeed = 0;
        // Aiming true and deciding nothing else, so only the reaction is measured.
        bot->moveInterval = 1e9f;
        bot->aimSlip = 0;
        scene->AddFighter(Testing::MakeRoleData(false, TeamType::Red), {3, 0});
        const double start = Engine::Time::time();
        while (bot->gun->gunStatus != GunStatus::Shooting && Engine::Time::time() - start < 3) scene->Step();
        // The wait is cut off after 3 s, so a bot that holds fire fails the upper bound and does
        // not hang the test. On Normal the delay must lie between 0.5 and 1.06 s; the extra 0.06
        // allows for time that moves in whole steps.
        const double delay = Engine::Time::time() - start;
        EXPECT_GE(delay, tuning().minReaction) << seed;
        EXPECT_LE(delay, tuning().maxReaction + 0.06) << seed;
    }
}

// The level's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Levels, BotDifficultyTest,
                         ::testing::Values(BotDifficulty::Easy, BotDifficulty::Normal, BotDifficulty::Hard),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST(BotDifficulty, TheLevelsOrderEveryNumberOneWay) {
    const BotTuning& easy = TuningOf(BotDifficulty::Easy);
    const BotTuning& normal = TuningOf(BotDifficulty::Normal);
    const BotTuning& hard = TuningOf(BotDifficulty::Hard);
    // The game's own bots, unchanged.
    EXPECT_EQ(normal.minReaction, 0.5f);
    EXPECT_EQ(normal.maxReaction, 1.0f);
    EXPECT_EQ(normal.aimError, 0.0f);
    EXPECT_EQ(normal.grenadeChance, 30);
    EXPECT_EQ(normal.minMoveInterval, 1.0f);
    EXPECT_EQ(normal.maxMoveInterval, 5.0f);
    // Easy's quickest reaction is slower than Normal's quickest, and Hard's slowest is faster than
    // Normal's slowest.
    EXPECT_GT(easy.minReaction, normal.minReaction);
    EXPECT_LT(hard.maxReaction, normal.maxReaction);
    EXPECT_GE(easy.aimError, normal.aimError);
    // Equality is allowed because Normal is already at 0, which leaves Hard no room to go lower.
    EXPECT_GE(normal.aimError, hard.aimError);
    EXPECT_LT(easy.grenadeChance, normal.grenadeChance);
    EXPECT_GT(hard.grenadeChance, normal.grenadeChance);
}

TEST(BotDifficulty, NamesAndStoredNumbersReadBackAndNothingElseDoes) {
    for (BotDifficulty d : {BotDifficulty::Easy, BotDifficulty::Normal, BotDifficulty::Hard}) {
        EXPECT_EQ(ParseBotDifficulty(NameOf(d)), d);
        EXPECT_EQ(BotDifficultyFromIndex(static_cast<int>(d)), d);
    }
    // Matching is exact: a capital letter or a trailing space is enough to be refused.
    for (const char* wrong : {"", "Hard", "medium", "hard "}) EXPECT_FALSE(ParseBotDifficulty(wrong)) << wrong;
    for (int wrong : {-1, 3, 1000}) EXPECT_FALSE(BotDifficultyFromIndex(wrong)) << wrong;
}
