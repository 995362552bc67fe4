/*
 * These tests drive BindValue and BindClass through the SaveKit facade and check both the live
 * preference store and the file behind it. A write goes from the binding through the installed kit
 * into the store, and a flush then makes it visible to OnDisk. The fixture sets the prefix
 * "Scrapfur_", so a binding made with "coin" is looked up in the raw store as "Scrapfur_coin". Kit
 * and prefix are set through static calls, so the fixture resets SaveKit before and after each
 * test.
 */
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "framework/persistence/bind_class.h"
#include "framework/persistence/bind_value.h"
#include "framework/persistence/player_prefs_save_kit.h"
#include "framework/persistence/save_kit.h"
#include "save_records.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <variant>

using namespace VantaFramework;
using namespace TestRecords;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferenceStore;

namespace {

// Asks for the current store on each call, so no test keeps a reference across m_Prefs.Reopen().
PreferenceStore& Store() { return PreferenceStore::Current(); }

// The store's own kit, counting the flushes that reach it.
class CountingKit : public PlayerPrefsSaveKit {
public:
    explicit CountingKit(int& saves) : m_Saves(saves) {}
    // Counts before delegating, so a flush that fails in the base still counts. The base call does
    // the real write, which the OnDisk checks depend on.
    bool Save() override {
        ++m_Saves;
        return PlayerPrefsSaveKit::Save();
    }

private:
    // Refers to the fixture's counter, which stays readable after the kit itself has been moved
    // into SaveKit. The counter must outlive the kit.
    int& m_Saves;
};

class Persistence : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so m_Saves is already a live zero when the
    // kit takes its reference.
    Persistence() {
        SaveKit::Reset();
        SaveKit::SetKit(std::make_unique<CountingKit>(m_Saves));
        SaveKit::SetPrefix("Scrapfur_");
    }
    // This body runs while m_Saves still exists; the installed kit refers to it, so a reset after
    // the members were gone would come too late.
    ~Persistence() override { SaveKit::Reset(); }

    // What the file on disk holds, as the next run would see it.
    PreferenceStore OnDisk() const {
        // A separate store object opens the same file, so the answers come from disk and not from
        // the memory behind Store().
        PreferenceStore disk;
        disk.Open(m_Prefs.File());
        return disk;
    }

    TempPrefs m_Prefs;
    int m_Saves = 0;
};

using RoleList = std::vector<Role>;

} // namespace

TEST_F(Persistence, BindingsAddThePrefixInForceAtTheirCreation) {
    BindValue<std::int32_t> coin("coin", 0);
    BindClass<RoleList> roles("saveRoleTableList", std::make_shared<RoleList>());
    // Changed only after both bindings exist: they must go on writing under "Scrapfur_", and no
    // "Other_coin" may appear.
    SaveKit::SetPrefix("Other_");
    coin.SetValue(5);
    roles.Save();
    SaveKit::SetInt("IsMuteMusic", 1); // the facade itself passes keys through unchanged

    EXPECT_EQ(coin.BindKey(), "Scrapfur_coin");
    EXPECT_EQ(OnDisk().GetInt("Scrapfur_coin"), 5);
    EXPECT_FALSE(Store().HasKey("coin"));
    EXPECT_FALSE(Store().HasKey("Other_coin"));
    EXPECT_EQ(Store().GetString("Scrapfur_saveRoleTableList"), "[]");
    EXPECT_TRUE(Store().HasKey("IsMuteMusic"));
}

TEST_F(Persistence, OnlyAStoredOneReadsAsTrue) {
    struct Case {
        // An empty optional means the key is absent; otherwise the alternative held decides
        // between SetInt and SetString.
        std::optional<std::variant<std::int32_t, std::string>> stored;
        bool defaultValue;
        bool expected;
    };
    // The default matters only when the key is absent. A stored 2 or -1 reads as false even though
    // the default is true, and the string "1" does not pass for the integer 1.
    const Case cases[] = {
        {1, false, true},
        {0, true, false},
        {2, true, false},
        {-1, true, false},
        {std::nullopt, true, true},
        {std::nullopt, false, false},
        {std::string("1"), false, false},
    };
    for (const Case& c : cases) {
        // Without this the absent-key rows would read what an earlier row stored: the fifth would
        // find -1 and give false instead of its default true.
        Store().DeleteAll();
        if (c.stored && std::holds_alternative<std::int32_t>(*c.stored)) {
            Store().SetInt("Scrapfur_isNewUser", std::get<std::int32_t>(*c.stored));
        } else if (c.stored) {
            Store().SetString("Scrapfur_isNewUser", std::get<std::string>(*c.stored));
        }
        BindValue<bool> flag("isNewUser", c.defaultValue);
        EXPECT_EQ(flag.Value(), c.expected) << "case " << (&c - cases);
        EXPECT_EQ(SaveKit::GetBool("Scrapfur_isNewUser", c.defaultValue), c.expected) << "case " << (&c - cases);
    }
}

TEST_F(Persistence, BoolsAreStoredAsOneAndZero) {
    BindValue<bool> flag("canFreeDraw", false);
    flag.SetValue(true);
    // The fallback of -1 tells a missing key apart from a stored 0, which matters for the second
    // check below.
    EXPECT_EQ(Store().GetInt("Scrapfur_canFreeDraw", -1), 1);
    flag.SetValue(false);
    EXPECT_EQ(Store().GetInt("Scrapfur_canFreeDraw", -1), 0);
}

TEST_F(Persistence, EveryWriteFlushesAndNotifiesEvenWhenUnchanged) {
    BindValue<std::int32_t> coin("coin", 0);
    std::vector<std::int32_t> seen;
    coin.onValueChange.AddListener([&](const std::int32_t& v) { seen.push_back(v); });
    EXPECT_EQ(m_Saves, 0); // creation loads, it writes nothing
    EXPECT_FALSE(OnDisk().HasKey("Scrapfur_coin"));

    coin.SetValue(3);
    EXPECT_EQ(OnDisk().GetInt("Scrapfur_coin"), 3);
    // Writing the same 3 again must not be skipped: the flush count reaches 2 and the listener
    // sees 3 twice.
    coin.SetValue(3);
    EXPECT_EQ(m_Saves, 2);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{3, 3}));
}

TEST_F(Persistence, DeleteRestoresTheDefaultAtOnceWithoutFlushOrNotification) {
    BindValue<std::int32_t> limit("limitedRoleRemainTime", 86399);
    int notified = 0;
    limit.onValueChange.AddListener([&](const std::int32_t&) { ++notified; });
    limit.SetValue(100);
    limit.Delete();
    EXPECT_EQ(limit.Value(), 86399);
    EXPECT_FALSE(Store().HasKey("Scrapfur_limitedRoleRemainTime"));
    // Both counts come from SetValue(100) alone; Delete adds to neither.
    EXPECT_EQ(m_Saves, 1);
    EXPECT_EQ(notified, 1);
}

TEST_F(Persistence, ValuesOfEveryKindReloadInTheNextRun) {
    const float speed = 0.1f;
    {
        // Each binding here is a temporary that dies with its statement, so after the reopen the
        // values can only come from storage.
        BindValue<std::int32_t>("coin", 0).SetValue(-7);
        BindValue<float>("speed", 0.0f).SetValue(speed);
        BindValue<bool>("isNewUser", true).SetValue(false);
        BindValue<std::string>("userName", "我").SetValue("狐狸 \"Fox\"");
    }
    m_Prefs.Reopen();
    EXPECT_EQ(BindValue<std::int32_t>("coin", 0).Value(), -7);
    // Compares bit patterns because 0.1f has no exact binary form; a text round trip that dropped
    // digits would show up here.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(BindValue<float>("speed", 0.0f).Value()),
              std::bit_cast<std::uint32_t>(speed));
    EXPECT_FALSE(BindValue<bool>("isNewUser", true).Value());
    EXPECT_EQ(BindValue<std::string>("userName", "我").Value(), "狐狸 \"Fox\"");
    EXPECT_EQ(BindValue<std::string>("missing", "我").Value(), "我");
}

TEST_F(Persistence, AnEmptyBindKeyFailsWithItsMessage) {
    LogCapture log;
    try {
        BindValue<std::int32_t> value("", 0);
        ADD_FAILURE() << "BindValue accepted an empty key";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "BindKey未赋值");
    }
    try {
        BindClass<RoleList> list("", std::make_shared<RoleList>());
        ADD_FAILURE() << "BindClass accepted an empty key";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "bindKey未赋值");
    }
    // The two messages differ only in the case of their first letter, so a count of one for each
    // also shows that neither constructor logs the other's text.
    EXPECT_EQ(log.Count(LogLevel::Error, "BindKey未赋值"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "bindKey未赋值"), 1);
}

TEST_F(Persistence, AbsentClassKeyMakesTheDefaultObjectItselfLive) {
    auto defaults = std::make_shared<RoleList>(RoleList{{1, 0}});
    BindClass<RoleList> roles("saveRoleTableList", defaults);
    // Compares pointers: with no stored key the binding shares the caller's object rather than a
    // copy, so the push_back below also grows defaults to two.
    EXPECT_EQ(roles.Value(), defaults);
    EXPECT_FALSE(Store().HasKey("Scrapfur_saveRoleTableList"));

    roles.Value()->push_back({2, 3});
    EXPECT_EQ(defaults->size(), 2u);
    ASSERT_TRUE(roles.Save());
    EXPECT_EQ(OnDisk().GetString("Scrapfur_saveRoleTableList"), R"([{"id":1,"star":0},{"id":2,"star":3}])");
}

TEST_F(Persistence, StoredClassMissingFieldsTakeCreationValuesNotTheDefaultObjects) {
    Store().SetString("Scrapfur_saveTalentTable", R"({"allTalent":4})");
    auto defaults = std::make_shared<Talent>(Talent{9, 9, {1}});
    BindClass<Talent> talent("saveTalentTable", defaults);
    // A stored key makes the binding build a new object. Fields absent from the text keep Talent's
    // own initialisers, 0 and an empty list, not the 9 and {1} of defaults.
    EXPECT_NE(talent.Value(), defaults);
    EXPECT_EQ(talent.Value()->allTalent, 4);
    EXPECT_EQ(talent.Value()->availableTalent, 0);
    EXPECT_TRUE(talent.Value()->unLockTalentNode.empty());
}

TEST_F(Persistence, ClassValueWriteDoesNotSaveAndSaveNotifiesOnlyWhenAnEventIsSet) {
    BindClass<Weapon> weapon("gold", std::make_shared<Weapon>());
    EXPECT_EQ(weapon.onValueChange, nullptr);
    weapon.Save(); // no event: nothing to tell

    weapon.SetValue(std::make_shared<Weapon>(Weapon{4, 2}));
    // The store still holds the zeros of the first Save; SetValue replaced only the object in
    // memory.
    EXPECT_EQ(Store().GetString("Scrapfur_gold"), R"({"weaponID":0,"lv":0})");

    std::vector<std::int32_t> seen;
    weapon.onValueChange = std::make_shared<OnValueChangeEvent<Weapon>>();
    weapon.onValueChange->AddListener([&](const Weapon& w) { seen.push_back(w.weaponID); });
    weapon.Save();
    EXPECT_EQ(OnDisk().GetString("Scrapfur_gold"), R"({"weaponID":4,"lv":2})");
    EXPECT_EQ(seen, std::vector<std::int32_t>{4});
}

TEST_F(Persistence, ClassDeleteMakesTheDefaultObjectLiveAgain) {
    Store().SetString("Scrapfur_limitedRoleArray", "[4,5,6]");
    // The parenthesised arguments make three elements of -1, not the two-element list {3, -1}, so
    // the default differs from the stored 4, 5, 6.
    auto defaults = std::make_shared<std::vector<std::int32_t>>(3, -1);
    BindClass<std::vector<std::int32_t>> slots("limitedRoleArray", defaults);
    EXPECT_EQ(*slots.Value(), (std::vector<std::int32_t>{4, 5, 6}));
    slots.Delete();
    EXPECT_EQ(slots.Value(), defaults);
    EXPECT_FALSE(Store().HasKey("Scrapfur_limitedRoleArray"));
}

TEST_F(Persistence, UnreadableStoredObjectReadsAsTheDefaultAndKeepsItsText) {
    // In order: no JSON at all, an object where a list is expected, a string for an integer field,
    // integers where records are expected, and a list that is never closed.
    const char* cases[] = {"not json", R"({"id":1})", R"([{"id":"1"}])", "[1,2]", R"([{"id":1})"};
    for (const char* text : cases) {
        Store().SetString("Scrapfur_saveRoleTableList", text);
        // Created anew for each text, so the count of one warning applies to that case alone.
        LogCapture log;
        auto defaults = std::make_shared<RoleList>(RoleList{{1, 0}});
        BindClass<RoleList> roles("saveRoleTableList", defaults);
        EXPECT_EQ(roles.Value(), defaults) << text;
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Scrapfur_saveRoleTableList"), 1) << text;
        EXPECT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_EQ(Store().GetString("Scrapfur_saveRoleTableList"), text);
    }
}
