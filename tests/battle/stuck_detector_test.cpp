/*
 * Checks that a fighter counts as stuck only when it tries to walk and gets nowhere. Each case
 * places a fighter near a wall, applies its own set-up, then steps the scene and samples the
 * detector after every step. The longest stuck spell is compared with the detector's own threshold
 * at the end.
 */
#include "battle/headless/stuck_detector.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/scene/world.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Scrapfur;

namespace {

struct StuckCase {
    const char* name;
    std::function<void(Role&)> setUp;
    bool stuck;
};

/// A fighter at the foot of a wall for six seconds, set up by the case.
class StuckDetectorTest : public ::testing::TestWithParam<StuckCase> {
protected:
    Testing::FighterScene scene;
};

} // namespace

TEST_P(StuckDetectorTest, CountsOnlyAFighterThatTriesToWalkAndCannot) {
    scene.AddGround({0, -0.5f}, {40, 1});
    // The wall's near face is at x = 2, half a unit from the fighter's centre, so walking right is
    // blocked almost at once.
    scene.AddGround({2.5f, 2}, {1, 4});
    Role* fighter = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {1.5f, 0});
    // The detector is handed the match and not the fighter, so the fighter has to be on the
    // match's list.
    scene.match->roleList.emplace_back(fighter);
    GetParam().setUp(*fighter);
    StuckDetector detector;
    // 300 steps of 0.02 s make the six seconds.
    for (int frame = 0; frame < 300; ++frame) {
        scene.Step();
        detector.Sample(*scene.match, scene.world().clock().time);
    }
    EXPECT_EQ(detector.Longest(fighter) > StuckDetector::StuckSeconds, GetParam().stuck);
}

INSTANTIATE_TEST_SUITE_P(Cases, StuckDetectorTest,
                         ::testing::Values(StuckCase{"PressedAgainstTheWall",
                                                     [](Role& r) {
                                                         r.MoveDir({1, 0});
                                                     },
                                                     true},
                                           StuckCase{"WalkingAway",
                                                     [](Role& r) {
                                                         // At 3.5 units a second it covers about 21 units and
                                                         // ends near x = -19.5, still on the floor, whose
                                                         // edge is at -20.
                                                         r.MoveDir({-1, 0});
                                                     },
                                                     false},
                                           StuckCase{"WaitingForItsFirstDirection", [](Role&) {}, false},
                                           StuckCase{"Dead",
                                                     [](Role& r) {
                                                         r.MoveDir({1, 0});
                                                         // The walking direction stays set, so the death
                                                         // state alone must keep the fighter from being
                                                         // counted.
                                                         r.unitStateType = UnitStateType::Death;
                                                     },
                                                     false},
                                           StuckCase{"Planting",
                                                     [](Role& r) {
                                                         r.MoveDir({1, 0});
                                                         r.EnterInstallOrUnInstallStatus();
                                                     },
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });
