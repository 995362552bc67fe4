/*
 * Damages saved data at two levels and checks how much is lost. A bad record inside a readable
 * store falls back to its own default, with one warning, and its text stays on disk until the next
 * change replaces it. A store file that cannot be parsed is restored from the last good copy, or
 * started afresh if that is unreadable too. Records must be stored before Start or Restart,
 * because that is when they are read.
 */
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "support/save_run.h"
#include "support/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::SaveRun;

namespace {

struct Damage {
    const char* key;  // without the prefix
    const char* text; // what the store holds
    bool logged;      // a warning names the key
    std::function<void()> check;
};

// A missing field reads as 0 and is no damage, so {"id":1} becomes star 0 without a warning. A
// field of the wrong type, a wrong number of entries or broken JSON costs the whole record: with
// "allTalent" as text, the valid availableTalent 5 is lost too. Empty text counts as nothing
// stored. The defaults are not always empty, since the player still has one fighter and weapon 1.
const Damage kDamages[] = {
    {"saveRoleTableList", R"([{"id":1,"star":0},{"id":)", true, [] { EXPECT_EQ(DataMgr::role().GetRoleCount(), 1); }},
    {"saveRoleTableList", R"([{"id":1,"star":0},{"id":"2","star":0}])", true,
     [] { EXPECT_FALSE(DataMgr::role().HasRole(2)); }},
    {"saveRoleTableList", R"([{"id":1},{"id":2,"star":3}])", false,
     [] {
         EXPECT_EQ(DataMgr::role().GetSaveRoleTable(1), Table::SaveRoleTable(1, 0));
         EXPECT_EQ(DataMgr::role().GetSaveRoleTable(2), Table::SaveRoleTable(2, 3));
     }},
    {"saveWeaponTables", R"({"weaponID":1,"lv":0})", true,
     [] { EXPECT_EQ(DataMgr::weapon().GetAllUnMaxLvWeapon(), std::vector<std::int32_t>{1}); }},
    {"saveTalentTable", R"({"allTalent":5})", false,
     [] {
         EXPECT_EQ(DataMgr::talent().AllTalent(), 5);
         EXPECT_EQ(DataMgr::talent().AvailableTalent(), 0);
     }},
    {"saveTalentTable", R"({"allTalent":"5","availableTalent":5})", true,
     [] { EXPECT_EQ(DataMgr::talent().AvailableTalent(), 0); }},
    {"saveHideRoleTable", "[0,1,2]", true, [] { EXPECT_EQ(DataMgr::role().GetThanosGemCount(), 0); }},
    {"saveHideRoleTable", "", false, [] { EXPECT_EQ(DataMgr::role().GetThanosGemCount(), 0); }},
    {"activityCompleteCountList", "[4,2]", true,
     [] {
         EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(0), 0);
         EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(4), 0);
     }},
    {"saveCompletedActivity", "[1,0,0,0,0]", true,
     [] { EXPECT_FALSE(DataMgr::activity().GetActivityReceiveStatus(0)); }},
    {"saveCompletedActivity", "[true,false,false,false,false,true]", true,
     [] { EXPECT_FALSE(DataMgr::activity().GetActivityReceiveStatus(0)); }},
    {"limitedRoleArray", "[2,3]", true,
     [] {
         const std::vector<std::int32_t> offer = DataMgr::role().GetLimitedRoleList();
         ASSERT_EQ(offer.size(), 3u);
         // The two stored ids are not topped up or padded with -1. The offer has to come out as
         // three real entries.
         EXPECT_NE(offer[2], -1);
     }},
    {"saveSignAward", "not json", true, [] { EXPECT_FALSE(DataMgr::activity().IsReceivedSignInAward(0)); }},
};

} // namespace

TEST(SaveCorruptRecord, ADamagedRecordStartsFromItsDefaultAndNothingElseIsLost) {
    for (const Damage& damage : kDamages) {
        const std::string key = std::string("Scrapfur_") + damage.key;
        SCOPED_TRACE(key + " = " + damage.text);
        SaveRun run;
        // Two healthy records beside the damaged one show that the loss does not spread.
        run.Store("Scrapfur_coin", 50);
        run.Store("Scrapfur_saveMilitaryRankAwardList", "[2]");
        run.Store(key, damage.text);

        LogCapture log;
        run.Start();
        // The space after the key keeps a longer key with the same beginning from matching.
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Saved value of " + key + " "), damage.logged ? 1 : 0);
        // Counts every captured line, so a row without damage must load in silence and a damaged
        // one may not log a follow-up.
        EXPECT_EQ(log.Entries().size(), damage.logged ? 1u : 0u);
        EXPECT_EQ(run.TextOnDisk(key), damage.text); // kept until replaced
        damage.check();
        EXPECT_EQ(DataMgr::resources().Coin(), 50);
        EXPECT_TRUE(DataMgr::militaryRank().IsReceivedMilitaryRankAward(2));
    }
}

TEST(SaveCorruptRecord, TheWarningSaysWhatIsWrong) {
    SaveRun run;
    run.Store("Scrapfur_limitedRoleArray", "[2,3]");
    run.Store("Scrapfur_saveTalentTable", R"({"allTalent":"5"})");
    LogCapture log;
    run.Start();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Saved value of Scrapfur_limitedRoleArray holds 2 entries instead of 3; "
                                           "using the default and keeping the stored text until it is replaced"));
    // Only the beginning is compared, up to the name of the field, because the reason after it is
    // not fixed here.
    EXPECT_EQ(
        log.CountContaining(LogLevel::Warning, "Saved value of Scrapfur_saveTalentTable is unreadable (allTalent: "),
        1);
}

TEST(SaveCorruptRecord, TheNextChangeReplacesTheDamagedText) {
    SaveRun run;
    run.Store("Scrapfur_saveWeaponTables", "[{");
    run.Start();
    DataMgr::weapon().UnlockWeapon(2);
    // The unreadable list was replaced by the default with weapon 1, and the unlocked weapon 2 is
    // added to that. The write puts both in place of the damaged text.
    EXPECT_EQ(run.TextOnDisk("Scrapfur_saveWeaponTables"), R"([{"weaponID":1,"lv":0},{"weaponID":2,"lv":0}])");

    run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_TRUE(DataMgr::weapon().HasWeapon(2));
}

TEST(SaveCorruptRecord, AValueOfTheWrongTypeCostsOnlyItsOwnKey) {
    SaveRun run;
    run.Start();
    DataMgr::resources().SetCoin(120);
    DataMgr::resources().SetDiamond(30);
    DataMgr::weapon().UnlockWeapon(2);
    const std::filesystem::path file = Engine::PreferenceStore::Current().FilePath();
    std::string text = Testing::ReadTextFile(file.string());
    const std::string coin = "\"Scrapfur_coin\": 120";
    // The edit depends on how the store lays out its file. If the text were not found, replace
    // would throw for a position past the end, so the test stops here and shows the file.
    ASSERT_NE(text.find(coin), std::string::npos) << text;
    text.replace(text.find(coin), coin.size(), "\"Scrapfur_coin\": \"777\"");
    // The stream is a temporary and closes at the end of this statement, so the edit is on disk
    // before the restart reads it.
    std::ofstream(file, std::ios::trunc) << text;

    LogCapture log;
    run.Restart(Testing::UtcMillis(2026, 3, 6));
    // The quoted digits are not converted. The store drops this one key while reading the file, so
    // the coins start from 0 and the rest of the file is used.
    EXPECT_EQ(
        log.CountContaining(LogLevel::Warning, R"(ints."Scrapfur_coin": "777" is not a 32-bit integer; dropped it)"),
        1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(DataMgr::resources().Coin(), 0);
    EXPECT_EQ(DataMgr::resources().Diamond(), 30);
    EXPECT_TRUE(DataMgr::weapon().HasWeapon(2));
    // The record of the last sign-in survived as well, so the restart on the next day counts as
    // the second day and not as the first.
    EXPECT_EQ(DataMgr::activity().SignInTimes(), 2);
}

TEST(SaveCorruptRecord, AnUnreadableStoreFileIsRecoveredFromTheLastGoodSave) {
    SaveRun run;
    run.Store("Scrapfur_coin", 50);
    {
        // The braces close the stream, and so write the text out, before Restart opens the file.
        // The JSON stops in the middle of a value, as after an interrupted write.
        std::ofstream damaged(Engine::PreferenceStore::Current().FilePath(), std::ios::trunc);
        damaged << "{\"format\":1,\"ints\":{\"Scrapfur_coin\":";
    }
    LogCapture log;
    run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "recovered the last good save from"), 1);
    EXPECT_EQ(DataMgr::resources().Coin(), 50);
    // The recovered save holds only the coins, as the game had not been started when it was
    // written. This start is therefore the first sign-in and adds the two daily keys.
    EXPECT_EQ(DataMgr::activity().SignInTimes(), 1);
    EXPECT_EQ(run.KeysOnDisk(),
              (std::set<std::string>{"Scrapfur_coin", "Scrapfur_signInTimes", "Scrapfur_lastSignInDay"}));
}

TEST(SaveCorruptRecord, AnUnreadableStoreWithoutAReadableCopyStartsAFreshSave) {
    SaveRun run;
    run.Store("Scrapfur_coin", 50);
    const std::filesystem::path file = Engine::PreferenceStore::Current().FilePath();
    // The empty suffix is the store file itself and the other its last good copy. Damaging both
    // leaves nothing to recover from.
    for (const char* suffix : {"", Engine::PreferenceStore::kLastGoodSuffix}) {
        std::ofstream damaged(file.string() + suffix, std::ios::trunc);
        damaged << "{\"format\":1,\"ints\":{\"Scrapfur_coin\":";
    }
    LogCapture log;
    run.Restart(Testing::UtcMillis(2026, 3, 6));
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ".corrupt-"), 1);
    EXPECT_EQ(DataMgr::resources().Coin(), 0);
    EXPECT_EQ(DataMgr::activity().SignInTimes(), 1);
    // The coin key is gone and only the daily start's keys exist, so nothing from the broken files
    // was carried over.
    EXPECT_EQ(run.KeysOnDisk(), (std::set<std::string>{"Scrapfur_signInTimes", "Scrapfur_lastSignInDay"}));
}
