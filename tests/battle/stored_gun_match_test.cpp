// A save naming a gun the table does not have once left every fighter unable to fight.
#include "app/game_run.h"
#include "battle/headless/match_session.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/content_run.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

TEST(StoredGun, AGunTheTableDoesNotHaveStillLetsEveryoneFight) {
    TempPrefs prefs;
    // Stored and saved before the game run is made, so the run finds it like a choice left by an
    // earlier session.
    Engine::PreferenceStore::Current().SetInt("Scrapfur_currentSelectWeaponID", 999);
    ASSERT_TRUE(Engine::PreferenceStore::Current().Save());

    MatchSettings settings;
    settings.mode = GameModelType::Single;
    settings.seed = 3;
    // Capturing starts before the run is built, so errors logged while it is set up count too.
    Engine::LogCapture log;
    GameRun run(Testing::ContentRun());
    MatchSession session(run, settings);
    MatchReport report = session.Run();
    EXPECT_NE(report.endReason, "timeout");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, "cannot fight"), 0);
    int kills = 0;
    for (const auto& f : report.fighters) kills += f.kills;
    // Ending in time does not prove that anyone fought; a kill does.
    EXPECT_GT(kills, 0);
}
