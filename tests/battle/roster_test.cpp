/*
 * Checks how the list of fighters for a match is drawn up: the player's entry comes from the save,
 * and bots, sides and the bomb are filled in around it. The fixture loads the save data and seeds
 * the random generator; a test then changes the save, sets the mode and only after that asks for a
 * roster, which depends on both. Random rules are checked by drawing many rosters and looking at
 * the ranges and the values reached.
 */
#include "battle/core/game_data.h"
#include "battle/match/roster.h"
#include "data/save/data_mgr.h"
#include "engine/core/random.h"
#include "framework/persistence/save_kit.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <set>

using namespace Scrapfur;

class RosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The prefix comes first so that Init reads the saved values under it.
        VantaFramework::SaveKit::SetPrefix("Scrapfur_");
        DataMgr::Init();
        // A fixed seed makes the counts over many rounds come out the same on each run.
        Engine::Random::InitState(11);
    }
    // Members are built in order and destroyed in reverse, so the preferences exist before the
    // world and outlive it.
    TempPrefs prefs;
    Testing::TestWorld w;
};

TEST_F(RosterTest, ThePlayerComesFirstWithTheSelectedFighterAndGun) {
    DataMgr::weapon().UnlockWeapon(3);
    DataMgr::weapon().UpgradeWeapon(3, 4);
    DataMgr::weapon().SetCurrentSelectWeaponID(3);
    DataMgr::userInfo().userName.SetValue("Tester");
    GameData::SetMode(GameModelType::Team);
    std::vector<RoleData> roster = Roster::GetRoleData(6);
    // Stops the test here if the size is wrong, before front() and the indexing below rely on it.
    ASSERT_EQ(roster.size(), 6u);
    const RoleData& player = roster.front();
    EXPECT_TRUE(player.isPlayer);
    EXPECT_EQ(player.userName, "Tester");
    EXPECT_EQ(player.userIconPath, "UserIcon/pipei_touxiang_0");
    EXPECT_EQ(player.roleTable.ID, DataMgr::role().CurrentSelectRoleID());
    EXPECT_EQ(player.weaponIndex, 3);
    EXPECT_EQ(player.gunLv, 4);
    for (size_t i = 1; i < roster.size(); ++i) {
        EXPECT_FALSE(roster[i].isPlayer);
        EXPECT_GE(roster[i].weaponIndex, 1);
        EXPECT_LE(roster[i].weaponIndex, 4); // up to one above the player's gun
        EXPECT_GE(roster[i].gunLv, 0);
        EXPECT_LE(roster[i].gunLv, 4);
        EXPECT_LE(roster[i].roleTable.Hp, player.roleTable.Hp + 100);
    }
}

TEST_F(RosterTest, BotsHaveDistinctNamesAndHeads) {
    GameData::SetMode(GameModelType::Single);
    // One draw could miss a clash by luck, so the rule is tried on twenty rosters.
    for (int round = 0; round < 20; ++round) {
        std::vector<RoleData> roster = Roster::GetRoleData(6);
        std::set<std::string> names, heads;
        for (size_t i = 1; i < roster.size(); ++i) {
            names.insert(roster[i].userName);
            heads.insert(roster[i].userIconPath);
            EXPECT_NE(roster[i].userIconPath, "UserIcon/pipei_touxiang_0");
            EXPECT_FALSE(roster[i].userName.empty());
        }
        // A set drops repeats, so two bots sharing a name would leave 4 here instead of 5.
        EXPECT_EQ(names.size(), 5u);
        EXPECT_EQ(heads.size(), 5u);
    }
}

TEST_F(RosterTest, TeamsFollowTheGrouping) {
    struct Case {
        GameModelType mode;
        std::vector<TeamType> teams;
    };
    const TeamType B = TeamType::Blue, R = TeamType::Red, N = TeamType::None;
    for (const Case& c :
         {Case{GameModelType::Single, {N, N, N, N, N, N}}, Case{GameModelType::Team, {B, B, B, R, R, R}},
          Case{GameModelType::CaptureFlag, {B, B, B, R, R, R}}, Case{GameModelType::Biochemical, {B, B, B}}}) {
        SCOPED_TRACE(NameOf(c.mode));
        GameData::SetMode(c.mode);
        std::vector<RoleData> roster = Roster::GetRoleData(ParticipantCountOf(c.mode));
        std::vector<TeamType> teams;
        for (const RoleData& d : roster) {
            teams.push_back(d.teamType);
            EXPECT_EQ(d.blastTeamType, BlastTeamType::None);
            EXPECT_FALSE(d.hasC4);
        }
        // Comparing whole lists checks order and count as well: Biochemical must yield exactly
        // three fighters, all Blue.
        EXPECT_EQ(teams, c.teams);
    }
}

TEST_F(RosterTest, TheBombGoesToOneFighterOfTheAttackingHalf) {
    GameData::SetMode(GameModelType::Blast);
    std::set<int> carriers;
    int playerSideAttacks = 0;
    for (int round = 0; round < 200; ++round) {
        std::vector<RoleData> roster = Roster::GetRoleData(6);
        BlastTeamType first = roster[0].blastTeamType;
        ASSERT_NE(first, BlastTeamType::None);
        int carrier = -1;
        for (int i = 0; i < 6; ++i) {
            // The first three entries share the player's side and the last three are on the other,
            // whichever side attacks.
            EXPECT_EQ(roster[i].blastTeamType == first, i < 3) << i;
            if (roster[i].hasC4) {
                EXPECT_EQ(carrier, -1) << "two carriers";
                carrier = i;
                EXPECT_EQ(roster[i].blastTeamType, BlastTeamType::Loader);
            }
        }
        // The check in the loop rules out a second carrier; this one rules out a round with none.
        ASSERT_NE(carrier, -1);
        carriers.insert(carrier);
        if (first == BlastTeamType::Loader) ++playerSideAttacks;
    }
    // Each of the six places carries the bomb at some point; places 3 to 5 can do so only when the
    // player's side defends.
    EXPECT_EQ(carriers.size(), 6u);
    // An even chance gives about 100 of 200 with a standard deviation near 7, so both limits are
    // more than five deviations away.
    EXPECT_GT(playerSideAttacks, 60);
    EXPECT_LT(playerSideAttacks, 140);
}

TEST_F(RosterTest, TopGunsMeetOnlyLowerOnes) {
    DataMgr::weapon().UnlockWeapon(16);
    DataMgr::weapon().SetCurrentSelectWeaponID(16);
    GameData::SetMode(GameModelType::Team);
    std::set<int> guns;
    for (int round = 0; round < 50; ++round)
        for (const RoleData& bot : Roster::FakeRoleData(16, 0, 5)) guns.insert(bot.weaponIndex);
    // The set is sorted, so its ends are the lowest and highest guns among 250 draws; the player's
    // own 16 must not appear.
    EXPECT_EQ(*guns.begin(), 1);
    EXPECT_EQ(*guns.rbegin(), 15);
}

TEST_F(RosterTest, TheSameSeedBuildsTheSameRoster) {
    GameData::SetMode(GameModelType::Blast);
    Engine::Random::InitState(5);
    std::vector<RoleData> first = Roster::GetRoleData(6);
    // Seeding again restarts the sequence; otherwise the second roster would carry on from where
    // the first stopped drawing.
    Engine::Random::InitState(5);
    std::vector<RoleData> second = Roster::GetRoleData(6);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].userName, second[i].userName);
        EXPECT_EQ(first[i].userIconPath, second[i].userIconPath);
        EXPECT_EQ(first[i].roleTable.ID, second[i].roleTable.ID);
        EXPECT_EQ(first[i].weaponIndex, second[i].weaponIndex);
        EXPECT_EQ(first[i].hasC4, second[i].hasC4);
    }
}
