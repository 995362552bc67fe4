/*
 * Tests what bots decide: whom to target, when to fire, when to throw a grenade, what to do at an
 * obstacle and which way to walk. The fixture owns one fighter scene with a floor; a test may
 * replace it through Open to choose the mode, then adds fighters and walls. Most tests step the
 * scene and read the state the bot reached, while the obstacle and walking tests call the bot's
 * methods directly. Where chance matters to the outcome, the generator is seeded so that a failure
 * repeats.
 */
#include "battle/ai/search_scope.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

namespace {

// The floor is centred at y = -0.5 and 1 high, so its top lies at y = 0, the height at which Add
// places fighters.
class AITest : public ::testing::Test {
protected:
    std::unique_ptr<Testing::FighterScene> scene = std::make_unique<Testing::FighterScene>();

    void Open(GameModelType mode) {
        // The old scene goes before the new one is built; assigning alone would have both alive
        // for a moment. Roles taken from the old scene must not be used afterwards.
        scene.reset();
        scene = std::make_unique<Testing::FighterScene>(mode);
        Floor();
    }
    void SetUp() override { Floor(); }
    void Floor() { scene->AddGround({0, -0.5f}, {40, 1}); }

    Role* Add(bool isPlayer, TeamType team, float x) {
        return scene->AddFighter(Testing::MakeRoleData(isPlayer, team), {x, 0});
    }
    /// A bot that thinks but stays where it is.
    Role* StandingBot(TeamType team, float x) {
        // Speed is zeroed instead of switching the AI off, so the distances a test sets up hold
        // while the gun and grenade decisions still run.
        Role* bot = Add(false, team, x);
        bot->activeAI = true;
        bot->moveSpeed = 0;
        return bot;
    }
    // The slab reaches from the floor to y = 4 and 0.2 to either side of x, which puts it between
    // fighters standing on its two sides.
    void Wall(float x) { scene->AddGround({x, 2}, {0.4f, 4}); }
    /// Seconds until the bot's gun first fires its trigger, at most `limit`.
    double SecondsUntilShooting(Role* bot, double limit) {
        // Time is the game's, moved on by Step, so the result is no finer than one step.
        const double start = Engine::Time::time();
        while (Engine::Time::time() - start < limit) {
            scene->Step();
            if (bot->gun->gunStatus == GunStatus::Shooting) return Engine::Time::time() - start;
        }
        // No shot gives the limit itself, so a caller's upper bound must lie below its limit for a
        // silent gun to fail the test.
        return limit;
    }
};

} // namespace

// View comes before health: hidden has 10 hp, yet the untouched fighter in view is chosen. Health
// decides among those behind the wall, where 5 beats 10.
TEST_F(AITest, TheTargetIsTheWeakestInViewElseTheWeakestBehindWalls) {
    Role* shooter = Add(false, TeamType::Blue, 0);
    Role* inView = Add(false, TeamType::Red, 3);
    Role* hidden = Add(false, TeamType::Red, -3);
    Add(false, TeamType::Blue, 1); // an ally in range is never a target
    // At -1.5 the wall separates the shooter at 0 from the enemies at -3 and -4, and leaves the
    // one at 3 in view.
    Wall(-1.5f);
    hidden->hp = 10;
    scene->Step(2);
    EXPECT_EQ(shooter->searchScope->GetHpLeastRole(), inView);

    // No step follows, so the dead fighter has to be passed over when the target is asked for, not
    // at the next search.
    inView->unitStateType = UnitStateType::Death;
    EXPECT_EQ(shooter->searchScope->GetHpLeastRole(), hidden);

    Role* weaker = Add(false, TeamType::Red, -4);
    weaker->hp = 5;
    scene->Step(2);
    EXPECT_EQ(shooter->searchScope->GetHpLeastRole(), weaker);
    weaker->transform()->SetPosition({-30, 0});
    scene->Step(2);
    EXPECT_EQ(shooter->searchScope->GetHpLeastRole(), hidden); // left the circle
}

TEST_F(AITest, WithoutTeamsEveryoneWithoutATeamIsAnEnemy) {
    Open(GameModelType::Single);
    Role* shooter = Add(false, TeamType::None, 0);
    Role* other = Add(false, TeamType::None, 2);
    scene->Step(2);
    EXPECT_EQ(shooter->searchScope->GetHpLeastRole(), other);
}

TEST_F(AITest, InTeamModesABotFiresHalfASecondToASecondAfterItsBarrelFindsAnEnemy) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        Open(GameModelType::Team);
        // Seeded once the scene stands and before the bot exists, so the bot's draws start from a
        // known state.
        Engine::Random::InitState(seed);
        Role* bot = StandingBot(TeamType::Blue, 0);
        Add(false, TeamType::Red, 3);
        // The limit of 2 s lies above the accepted 1.05 s, so a bot that never fires fails the
        // upper check.
        const double delay = SecondsUntilShooting(bot, 2);
        EXPECT_GE(delay, 0.5) << seed;
        EXPECT_LE(delay, 1.05) << seed;
    }
}

TEST_F(AITest, InZombieSurvivalABotFiresAtOnce) {
    Open(GameModelType::Biochemical);
    Role* bot = StandingBot(TeamType::Blue, 0);
    Add(false, TeamType::Red, 3);
    // 0.041 s leaves room for two frames of 0.02 s and a little rounding, well under the half
    // second of the team modes.
    EXPECT_LE(SecondsUntilShooting(bot, 1), 0.041);
}

TEST_F(AITest, NoGrenadeDecisionWhileTheBarrelSeesAnEnemy) {
    scene->UsePools();
    Role* bot = StandingBot(TeamType::Blue, 0);
    Add(false, TeamType::Red, 3);
    scene->StepSeconds(10);
    // A time of 0 shows that no decision was taken at all; the grenade count alone could also mean
    // that the bot decided against throwing.
    EXPECT_EQ(bot->lastCK_ThrowGrenadeTime, 0);
    EXPECT_EQ(bot->grenadeCount, 1);
}

TEST_F(AITest, AnEnemyBehindAWallDrawsGrenades) {
    scene->UsePools();
    Engine::Random::InitState(11);
    Role* bot = StandingBot(TeamType::Blue, 0);
    Add(false, TeamType::Red, 3);
    Wall(1.5f);
    scene->StepSeconds(30);
    EXPECT_GT(bot->lastCK_ThrowGrenadeTime, 0);
    EXPECT_EQ(bot->grenadeCount, 0);
    // The wall blocks the barrel as well, so the gun stays idle while the grenades go.
    EXPECT_EQ(bot->gun->gunStatus, GunStatus::StandBy);
}

TEST_F(AITest, PressedAgainstACrateABotJumpsAndAgainstAWallItJumpsOrTurns) {
    int jumps = 0, turns = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        for (bool crate : {true, false}) {
            Open(GameModelType::Team);
            Engine::Random::InitState(seed);
            // Crate and wall share place and size and differ in the tag alone, so the tag is what
            // rules out turning.
            scene->AddGround({0.8f, 0.5f}, {0.4f, 1}, crate ? "Box" : "Untagged");
            Role* bot = Add(false, TeamType::Blue, 0);
            scene->Step();
            bot->MoveDir({1, 0});
            // The check is called by hand: 49 calls of 0.02 s make 0.98 s, just short of the
            // second the bot waits.
            for (int i = 0; i < 49; ++i) bot->RayCkObstacle();
            EXPECT_EQ(bot->rigid->velocity().y, 0); // under a second: nothing yet
            // Up to two more calls cross the second. The loop stops at the first jump or turn, so
            // a later call cannot blur which one happened.
            for (int i = 0; i < 2 && bot->rigid->velocity().y == 0 && bot->moveDir.x > 0; ++i) bot->RayCkObstacle();
            const bool jumped = bot->rigid->velocity().y == bot->jumpForce;
            const bool turned = bot->moveDir == Engine::Vector2(-1, 0);
            EXPECT_NE(jumped, turned) << seed;
            if (crate) {
                EXPECT_TRUE(jumped) << seed;
            } else {
                (jumped ? jumps : turns)++;
            }
        }
    }
    // Over the twelve seeds a wall must bring out both answers at least once.
    EXPECT_GT(jumps, 0);
    EXPECT_GT(turns, 0);
}

TEST_F(AITest, BotsOnTheirOwnHalfHeadForTheMiddleFourTimesInFive) {
    struct Case {
        TeamType team;
        float x;
        double rightShare;
    };
    // Blue's own half is x < 0 and Red's is x > 0. The shares count steps to the right, so Red's
    // four in five towards the middle appear as 0.2; past the middle or without a team it is even.
    const Case cases[] = {
        {TeamType::Blue, -3, 0.8}, {TeamType::Blue, 3, 0.5}, {TeamType::Red, 3, 0.2},
        {TeamType::Red, -3, 0.5},  {TeamType::None, 0, 0.5},
    };
    Engine::Random::InitState(5);
    for (const Case& c : cases) {
        Role* bot = Add(false, c.team, c.x);
        int right = 0;
        const int draws = 2000;
        for (int i = 0; i < draws; ++i) {
            // Clearing the wait makes AIMove choose anew on each pass instead of keeping its last
            // direction.
            bot->moveInterval = 0;
            bot->AIMove();
            ASSERT_EQ(std::fabs(bot->moveDir.x), 1);
            if (bot->moveDir.x > 0) ++right;
        }
        // With 2000 draws an even share strays by about 0.011 (one standard deviation), so 0.04 is
        // more than three of them.
        EXPECT_NEAR(static_cast<double>(right) / draws, c.rightShare, 0.04) << NameOf(c.team) << " at " << c.x;
        EXPECT_GE(bot->moveInterval, 1);
        EXPECT_LE(bot->moveInterval, 5);
    }
}
