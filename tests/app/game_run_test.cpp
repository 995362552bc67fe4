// One run from start-up to exit: the services start once, scenes load and unload inside it, and
// match after match leaves the run as it found it.
#include "app/game_run.h"
#include "battle/core/match_access.h"
#include "battle/headless/match_session.h"
#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/match/game_manager.h"
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "services/run_services.h"
#include "support/content_run.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

using namespace Scrapfur;

namespace {

using Key = std::pair<Engine::AssetKind, std::string>;

/// References the catalogue holds on a key (0 when it is not cached).
int HeldReferences(Engine::AssetCatalog& catalog, const Key& key) {
    std::shared_ptr<Engine::Asset> probe = catalog.LoadNow(key.first, key.second);
    if (!probe) return -1;
    int held = catalog.ReferenceCount(probe.get()) - 1;
    catalog.Release(probe.get());
    return held;
}

/// What a match loads for itself: every arena, the bodies and gun pictures of its fighters.
std::vector<Key> MatchKeys(const std::vector<RoleData>& participants) {
    std::vector<Key> keys;
    for (const char* map :
         {"Map/Map1", "Map/Map2", "Map/Map3", "Map/Map4", "Map/Map5", "Map/Map_Moon", "Map/Map_Zombie"})
        keys.emplace_back(Engine::AssetKind::Template, map);
    keys.emplace_back(Engine::AssetKind::Sprite, "GunIcon/gun00"); // the rocket launcher
    for (const RoleData& d : participants) {
        keys.emplace_back(Engine::AssetKind::Template, "Role/Role_" + d.roleTable.Res);
        keys.emplace_back(Engine::AssetKind::Sprite, fmt::format("GunIcon/gun{:02d}", d.weaponIndex));
    }
    return keys;
}

/// What the run keeps from match to match, one reference each: the pools' templates, and the
/// music and shots the audio service caches once heard.
std::vector<Key> RunKeys() {
    std::vector<Key> keys;
    for (const char* pooled :
         {"Game/Obj_Grenade", "Game/Obj_Bullet_Blue", "Game/Obj_Bullet_Red", "Game/Obj_BulletHit",
          "Game/Obj_BulletShell", "Game/Obj_Sound3D", "Game/Obj_JumpItem", "Role/Role_SmallZombie",
          "Role/Role_BigZombie", "Effect/Eft_ExplosionRoundFire", "Game/Obj_C4Bomb", "Game/Obj_RPGAmmo"})
        keys.emplace_back(Engine::AssetKind::Template, pooled);
    for (const char* sound : {"BGM/bgmGame.mp3", "BGM/bgmZombie.mp3", "GunShot/sfx_gunShot0.mp3"})
        keys.emplace_back(Engine::AssetKind::Audio, sound);
    return keys;
}

/// Steps until the run is home again.
void GoHome(GameRun& run) {
    bool home = false;
    run.ReturnHome([&] { home = true; });
    for (int i = 0; i < 1000 && !home; ++i) run.StepFrame();
    ASSERT_TRUE(home);
    run.StepFrame(); // the sweep of what the scene change destroyed
}

} // namespace

class GameRunTest : public ::testing::Test {
protected:
    TempPrefs prefs;
};

TEST_F(GameRunTest, MatchAfterMatchInOneRunLeavesNothingBehind) {
    GameRun run(Testing::ContentRun());
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(run.world());
    const std::vector<GameModelType> modes{GameModelType::Team, GameModelType::Biochemical, GameModelType::Blast,
                                           GameModelType::Single};
    size_t objectsAtHome = 0;
    for (size_t k = 0; k < modes.size(); ++k) {
        SCOPED_TRACE(fmt::format("match {} ({})", k, NameOf(modes[k])));
        MatchSettings settings;
        settings.mode = modes[k];
        settings.seed = k + 1;
        std::vector<RoleData> participants;
        {
            MatchSession session(run, settings);
            MatchReport report = session.Run();
            ASSERT_NE(report.endReason, "timeout");
            EXPECT_EQ(report.fighters.size(), static_cast<size_t>(ParticipantCountOf(modes[k])));
            participants = session.participants();
        }
        GoHome(run);

        EXPECT_EQ(run.world().activeSceneName(), "Home");
        EXPECT_FALSE(GameManager::Instance) << "the controller went with its scene";
        EXPECT_EQ(MatchAccess::Match(), nullptr);
        EXPECT_EQ(BattleScreens::Headless(run.world())->playUI(), nullptr) << "the HUD closed";
        for (int kind = 1; kind <= 13; ++kind) {
            const auto type = static_cast<VantaFramework::PoolEnum>(kind);
            EXPECT_EQ(VantaFramework::Korvo::Pool()->Parked(type), nullptr) << kind;
        }
        for (const Key& key : MatchKeys(participants)) EXPECT_EQ(HeldReferences(catalog, key), 0) << key.second;
        for (const Key& key : RunKeys()) EXPECT_LE(HeldReferences(catalog, key), 1) << key.second;
        if (k == 0) objectsAtHome = run.world().objectCount();
        EXPECT_EQ(run.world().objectCount(), objectsAtHome);
    }
}

TEST_F(GameRunTest, TheLaunchSceneCanStartTheServicesInsteadOfTheRun) {
    // A stored name under the prefix: the stores read it only if the prefix came first.
    Engine::PreferenceStore::Current().SetString("Scrapfur_userName", "小明");
    RunSettings settings;
    settings.startServices = false;
    settings.registerContent = [](Engine::AssetCatalog& catalog) {
        Content::FlowScenes flow;
        flow.launch = [] { StartServices({}); };
        Content::RegisterAllWith(catalog, flow);
    };
    GameRun run(settings);
    EXPECT_FALSE(DataMgr::IsInitialized());
    bool launched = false;
    run.LoadScene("Launch", [&] { launched = true; });
    for (int i = 0; i < 10 && !launched; ++i) run.StepFrame();
    ASSERT_TRUE(launched);
    ASSERT_TRUE(DataMgr::IsInitialized());
    EXPECT_EQ(DataMgr::userInfo().userName.Value(), "小明");

    MatchSettings match;
    match.mode = GameModelType::Team;
    match.timeoutSeconds = 10;
    MatchSession session(run, match);
    EXPECT_TRUE(session.StepUntilRunning()) << "the pools and the scene came up after the launch";
}

TEST_F(GameRunTest, AnUnknownSceneChangesNothing) {
    GameRun run(Testing::ContentRun());
    bool done = false;
    run.LoadScene("Lobby", [&] { done = true; });
    run.Step(5);
    EXPECT_FALSE(done);
    EXPECT_NE(run.world().activeSceneName(), "Lobby");
}
