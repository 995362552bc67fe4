/*
 * Plays capture the flag on one straight floor with the red flag at x = 4 and the blue scoring
 * spot at x = -4. Fighters walk into trigger boxes, and the tests read who holds the flag, which
 * copies of it are visible and what was scored. Two objects go by the name redFlag: the fixture's
 * is the flag standing at the base, the fighter's is the one shown while it is carried.
 */
#include "battle/arena/flag_tag.h"
#include "battle/arena/map_cfg.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;

namespace {

// Builds a trigger box half a unit wide and standing on the ground; at x = 4 it spans 3.75 to
// 4.25. The tag separates a flag to take from a place to score, and FlagTag says whose it is.
GameObject* FlagArea(const char* name, const char* tag, TeamType team, Engine::Transform* parent, float x) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag(tag);
    go->SetLayer(Engine::LayerMask::NameToLayer("Trigger"));
    go->transform()->SetPosition({x, 0.5f});
    auto* area = go->AddComponent<Engine::BoxCollider2D>();
    area->SetSize({0.5f, 1});
    area->SetTrigger(true);
    go->AddComponent<FlagTag>()->teamType = team;
    return go;
}

class RoleFlagTest : public ::testing::Test {
protected:
    Testing::FighterScene scene{GameModelType::CaptureFlag};
    GameObject* redFlag = nullptr;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {40, 1});
        GameObject* arena = GameObject::Create("Map", scene.match->mapRoot.get());
        auto* map = arena->AddComponent<MapCfg>();
        // The red flag stands on the red flag position at x = 4, the blue side scores at x = -4.
        GameObject* redPos = GameObject::Create("RedFlagPos", arena->transform());
        redFlag = FlagArea("RedFlag", "Flag", TeamType::Red, redPos->transform(), 4);
        map->redFlagPos = redPos->transform();
        FlagArea("BlueScore", "FlagPos", TeamType::Blue, arena->transform(), -4);
        map->blueBasePos = GameObject::Create("BlueBase", arena->transform())->transform();
        map->blueBasePos->SetPosition({-6, 0});
        scene.match->m_MapCfg = map;
    }

    // Walks straight toward x until within 0.1 of it. After 300 frames it gives up without
    // failing, so callers must check what the walk should have brought about.
    void WalkTo(Role* role, float x) {
        role->MoveDir({x > role->transform()->position().x ? 1.0f : -1.0f, 0});
        for (int i = 0; i < 300 && std::abs(role->transform()->position().x - x) > 0.1f; ++i) scene.Step();
        role->MoveDir({});
    }
};

} // namespace

TEST_F(RoleFlagTest, TheEnemyFlagIsTakenFromItsBaseAndCapturedAtHome) {
    Role* player = scene.AddFighter(Testing::MakeRoleData(true, TeamType::Blue), {0, 0});
    WalkTo(player, 4);
    EXPECT_TRUE(player->hasFlag);
    EXPECT_TRUE(player->redFlag->activeSelf());
    EXPECT_FALSE(redFlag->activeSelf());

    WalkTo(player, -4);
    EXPECT_FALSE(player->hasFlag);
    EXPECT_FALSE(player->redFlag->activeSelf());
    EXPECT_TRUE(redFlag->activeSelf()); // back at its base
    EXPECT_EQ(scene.match->blueFlagScore, 1);
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(2), 1);
}

TEST_F(RoleFlagTest, AFighterNeverTakesItsOwnFlag) {
    Role* red = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Red), {2, 0});
    WalkTo(red, 4);
    EXPECT_FALSE(red->hasFlag);
    EXPECT_TRUE(redFlag->activeSelf());
}

TEST_F(RoleFlagTest, ACarrierWhoDiesDropsTheFlagOnTheFloorForTheNextCarrier) {
    Role* carrier = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {0, 0});
    Role* killer = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Red), {6, 0});
    WalkTo(carrier, 4);
    ASSERT_TRUE(carrier->hasFlag);
    // Carries the flag three units off its base first, so that the drop happens away from where
    // the flag stood.
    WalkTo(carrier, 1);
    carrier->GetDamage(100000, killer, carrier->transform()->position() + Engine::Vector3(1, 0));
    EXPECT_FALSE(carrier->hasFlag);
    EXPECT_FALSE(carrier->redFlag->activeSelf());
    scene.Step(2);
    GameObject* dropped = GameObject::Find("Obj_FlagRed");
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->GetComponent<FlagTag>()->teamType, TeamType::Red);
    EXPECT_NEAR(dropped->transform()->position().y, 0, 0.05);
}

TEST_F(RoleFlagTest, ABotCarryingTheFlagHeadsForItsBase) {
    Role* bot = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Blue), {-3, 0});
    bot->hasFlag = true;
    // No frame passes, so the bot stays at x = -3 with its base to the left at -6. The interval is
    // zeroed each time so that no wait is left to hold back a new choice, and fifty rounds would
    // expose a choice that varies.
    for (int i = 0; i < 50; ++i) {
        bot->moveInterval = 0;
        bot->AIMove();
        EXPECT_EQ(bot->moveDir, Engine::Vector2(-1, 0));
    }
}
