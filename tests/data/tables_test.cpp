/*
 * Checks the shipped configuration tables and the parsers that read them. The first tests share
 * one parsed copy of the five files and test rules that span records and tables, such as awards
 * that pay for every talent. The later ones give the parsers damaged input and compare both the
 * number of records kept and the exact log lines. Records are skipped one by one, while a fault in
 * the document itself loses the whole table.
 */
#include "data/tables/constants.h"
#include "data/tables/military_rank_table.h"
#include "data/tables/nick_table.h"
#include "data/tables/role_table.h"
#include "data/tables/talent_table.h"
#include "data/tables/weapon_table.h"
#include "engine/core/log.h"
#include "support/text_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <set>

using namespace Scrapfur;
using namespace Scrapfur::Table;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// The parsed tables together with the log lines their parsing produced, kept so that a test can
// report them after loading is over.
struct ShippedTables {
    std::vector<RoleTable> roles;
    std::vector<WeaponTable> weapons;
    std::vector<TalentTable> talents;
    std::vector<MilitaryRankTable> ranks;
    std::vector<NickTable> nicks;
    std::vector<Engine::LogEntry> log;
};

// Loads on the first call, from whichever test runs first, and hands the same copy to the others.
// The reference is const so that no test can change what another one reads.
const ShippedTables& Shipped() {
    static const ShippedTables tables = [] {
        // Has to exist before the first parse, and its entries are copied out before the lambda
        // ends and destroys it.
        LogCapture capture;
        // The path is passed on as the source name, so a log line tells which file it came from.
        auto load = [](const char* name, auto parse) {
            std::string path = Testing::ShippedConfigPath(name);
            return parse(Testing::ReadTextFile(path), path);
        };
        ShippedTables t;
        t.roles = load("RoleTable", ParseRoleTable);
        t.weapons = load("WeaponTable", ParseWeaponTable);
        t.talents = load("TalentTable", ParseTalentTable);
        t.ranks = load("MilitaryRankTable", ParseMilitaryRankTable);
        t.nicks = load("NickTable", ParseNickTable);
        t.log = capture.Entries();
        return t;
    }();
    return tables;
}

// Keeps file order, so comparing with `OneTo` catches gaps, repeats and misplaced records in one
// check.
template <class T>
std::vector<int32_t> Ids(const std::vector<T>& records) {
    std::vector<int32_t> ids;
    for (const T& r : records) ids.push_back(r.ID);
    return ids;
}

// Counts from 1 up to and including `last`: `OneTo(3)` gives 1, 2, 3.
std::vector<int32_t> OneTo(int32_t last) {
    std::vector<int32_t> ids(last);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

bool HasChinese(const std::string& text) {
    // Works on UTF-8 bytes: lead bytes E4 to E9 begin the characters U+4000 to U+9FFF, which hold
    // the common Chinese ones. Continuation bytes end at BF and cannot match. The parameter is
    // unsigned because a signed char would turn these bytes negative and fail the comparison.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0xE4 && c <= 0xE9; });
}

} // namespace

TEST(ShippedTables, LoadWithoutAnyLogLine) {
    // One failure per entry prints the text of each unexpected line instead of a bare count.
    for (const auto& entry : Shipped().log) ADD_FAILURE() << entry.text;
    // IDs without gaps from 1 are what lets the tests below take index 0 as the record with ID 1.
    EXPECT_EQ(Ids(Shipped().roles), OneTo(Constants::AllRoleCount));
    EXPECT_EQ(Ids(Shipped().weapons), OneTo(Constants::AllGunCount));
    EXPECT_EQ(Ids(Shipped().talents), OneTo(13));
    EXPECT_EQ(Ids(Shipped().ranks), OneTo(Constants::MaxMilitaryRankLevel));
}

TEST(ShippedTables, FightersFollowTheRoster) {
    const auto& roles = Shipped().roles;
    std::set<std::string> skins;
    std::map<UnlockType, int> byUnlock;
    for (const RoleTable& r : roles) {
        SCOPED_TRACE(r.ToString());
        skins.insert(r.Res);
        ++byUnlock[r.Unlock];
        EXPECT_TRUE(HasChinese(r.Name));
        EXPECT_TRUE(r.IsValid);
        EXPECT_GT(r.Hp, 0);
        // Only diamond fighters are bought, so only they carry a price.
        EXPECT_EQ(r.Price > 0, r.Unlock == UnlockType::Diamond);
        // Every normal fighter can be owned, so the pre-match recommendation can run out.
        if (r.Quality == QualityType::Normal) {
            EXPECT_TRUE(r.Unlock == UnlockType::Free || r.Unlock == UnlockType::Diamond);
        }
        bool hidden = r.ID >= 18 && r.ID <= 21;
        // Comparing two truth values checks both directions: 18 to 21 must be hidden, and no other
        // ID may be.
        EXPECT_EQ(r.Unlock == UnlockType::Hide, hidden);
    }
    // The set drops repeats, so equal sizes mean that no two fighters share a `Res`.
    EXPECT_EQ(skins.size(), roles.size()) << "every fighter needs its own animal";
    EXPECT_EQ(roles[0].Unlock, UnlockType::Free);
    EXPECT_EQ(byUnlock[UnlockType::Free], 1);
    EXPECT_GT(byUnlock[UnlockType::Diamond], roles.size() / 2);
    EXPECT_GE(byUnlock[UnlockType::Coin] + byUnlock[UnlockType::AD], 2);

    // Matchmaking gives bots fighters with at most 100 more health than the player's.
    int starterPeers = std::count_if(roles.begin(), roles.end(), [&](const RoleTable& r) {
        // The starter counts itself, so four others are needed. With its 400 health the limit is
        // 500. Hidden fighters count as well, because only the coin and ad ones are left out.
        return r.Unlock != UnlockType::Coin && r.Unlock != UnlockType::AD && r.Hp <= roles[0].Hp + 100;
    });
    EXPECT_GE(starterPeers, 5);
}

TEST(ShippedTables, GunsStayInsideTheirLimitsAtEveryLevel) {
    bool fiveShotShotgun = false;
    for (const WeaponTable& w : Shipped().weapons) {
        SCOPED_TRACE(w.Name);
        // Where upgrades raise the range and lower the spread, reload time and shot interval, the
        // top level is the extreme one, so testing it covers the levels below.
        const int top = Constants::MaxWeaponLevel;
        fiveShotShotgun |= w.FireCount == 5;
        EXPECT_GE(w.FireCount, 1);
        EXPECT_LE(w.Range + w.RangeUp * top, 1050);
        EXPECT_GT(w.Range, 0);
        EXPECT_GT(w.Hurt, 0);
        EXPECT_GT(w.Ammo, 0);
        EXPECT_GE(w.Accurate - w.AccurateUp * top, 0.0f);
        EXPECT_GT(w.Reload - w.ReloadUp * top, 0.5f);
        EXPECT_GE(w.Firerate - w.FirerateUp * top, 0.04f); // at most 25 shots a second
        EXPECT_GT(w.Bulletrate, 0.0f);
        // The product is 0.01 times `Bulletrate`, so rates up to 50 pass.
        EXPECT_LE(w.Bulletrate * 0.5f * 0.02f, 0.5f) << "a bullet must not skip over a fighter in one step";
        // Owned guns are equipped and upgraded only through the diamond buttons of the shop.
        EXPECT_EQ(w.UnlockType, UnlockType::Diamond);
        std::vector<int32_t> upgrades{w.Up1Gold, w.Up2Gold, w.Up3Gold, w.Up4Gold, w.Up5Gold};
        EXPECT_GT(upgrades[0], 0);
        // Equal neighbours are allowed. Together with the first price being above zero, this makes
        // all five positive.
        EXPECT_TRUE(std::is_sorted(upgrades.begin(), upgrades.end()));
        EXPECT_NE(w.FirePosX, w.GunPosX);
    }
    EXPECT_TRUE(fiveShotShotgun);
    EXPECT_EQ(Shipped().weapons[0].Unlock, 0) << "the starting gun is owned from the first run";
}

TEST(ShippedTables, TalentPrerequisitesFormATreeTheRankAwardsCanPayFor) {
    const auto& talents = Shipped().talents;
    int roots = 0;
    int cost = 0;
    for (const TalentTable& t : talents) {
        SCOPED_TRACE(t.ToString());
        EXPECT_NE(t.Desc.find("[#value]"), std::string::npos);
        EXPECT_GT(t.Value, 0);
        // Added before the root's `continue`, so the root's own price is part of the total.
        cost += t.NeedTalentPoint;
        std::vector<int32_t> parents = t.UnlockConditionIds();
        if (parents.empty()) {
            ++roots;
            continue;
        }
        // One parent, listed earlier: no cycles and one connector per node.
        ASSERT_EQ(parents.size(), 1u);
        EXPECT_GE(parents[0], 1);
        EXPECT_LT(parents[0], t.ID);
    }
    // Each parent has a lower ID than its child, so every chain of parents ends at a talent
    // without one. With a single such talent, all of them hang on the same tree.
    EXPECT_EQ(roots, 1);
    EXPECT_TRUE(talents[0].UnlockConditions.empty());

    int awarded = 0;
    for (const MilitaryRankTable& r : Shipped().ranks) awarded += r.Talent;
    // Fewer points would leave a talent out of reach for good, and more would leave points with
    // nothing to buy.
    EXPECT_EQ(awarded, cost) << "the top rank buys the whole tree";
}

TEST(ShippedTables, RanksRiseFromZeroToTheExperienceCap) {
    const auto& ranks = Shipped().ranks;
    EXPECT_EQ(ranks.front().Exp, 0);
    EXPECT_EQ(ranks.back().Exp, Constants::MaxExp);
    // The comparison is strict, so two ranks can't begin at the same experience. It starts at 1
    // because each rank is compared with the one before it.
    for (size_t i = 1; i < ranks.size(); ++i) EXPECT_LT(ranks[i - 1].Exp, ranks[i].Exp) << ranks[i].ToString();

    const MilitaryRankTable& first = ranks.front();
    EXPECT_EQ(first.Talent + first.Gold + first.Diamond + first.RoleID, 0) << "rank 1 carries no award";
    for (const MilitaryRankTable& r : ranks) {
        SCOPED_TRACE(r.ToString());
        EXPECT_TRUE(HasChinese(r.Name));
        EXPECT_FALSE(r.Gold > 0 && r.Diamond > 0) << "only the coins would be paid";
        // Zero means the rank awards no fighter; any other value must be the ID of an existing
        // one.
        if (r.RoleID == 0) continue;
        auto role = std::find_if(Shipped().roles.begin(), Shipped().roles.end(),
                                 [&](const RoleTable& f) { return f.ID == r.RoleID; });
        // Stops the test when nothing was found, because the next line dereferences the iterator.
        ASSERT_NE(role, Shipped().roles.end());
        EXPECT_EQ(role->Unlock, UnlockType::Diamond) << "an awarded fighter must be listed in the shop";
    }
}

TEST(ShippedTables, NicknamesAreDistinct) {
    std::set<std::string> names;
    for (const NickTable& n : Shipped().nicks) {
        EXPECT_TRUE(HasChinese(n.CN)) << n.ToString();
        names.insert(n.CN);
    }
    EXPECT_GE(Shipped().nicks.size(), 100u);
    EXPECT_EQ(names.size(), Shipped().nicks.size());
}

TEST(ShippedTables, StarterFightersKillEachOtherInAFewSecondsWithTheStarterGun) {
    const RoleTable& fighter = Shipped().roles[0];
    const WeaponTable& gun = Shipped().weapons[0];
    // Every bullet on target, reloading after each full magazine.
    auto secondsToKill = [&](float damagePerHit) {
        // Rounded up because a partly needed hit still costs a full shot: 400 health at 150 a hit
        // takes 3, not 2.67.
        int hits = static_cast<int>(std::ceil(fighter.Hp / damagePerHit));
        int reloads = (hits - 1) / gun.Ammo;
        return (hits - 1) * gun.Firerate + reloads * gun.Reload;
    };
    float botOnBot = secondsToKill(gun.Hurt);
    float botOnPlayer = secondsToKill(gun.Hurt * (1 - Constants::RoleImmunityDamage));
    // The lower limit is tested on full damage, the faster kill, and the upper limit on the
    // reduced damage a player takes, the slower one.
    EXPECT_GE(botOnBot, 2.0f);
    EXPECT_LE(botOnPlayer, 6.0f);
    EXPECT_LE(gun.Accurate, 5.0f) << "most shots must land at mid range";
    // An explosion hurts but does not always kill a fresh starter.
    EXPECT_GT(fighter.Hp, 300);
}

TEST(TableRecords, DebugTextsNameEveryField) {
    const auto& t = Shipped();
    // These texts come from the shipped files, so changing fighter 1, talent 2, rank 2 or nickname
    // 1 there means changing them here too.
    EXPECT_EQ(t.roles[0].ToString(),
              "ID: 1, Name: 阿狸, Hp: 400, Price: 0, Res: Fox, IsValid: true, Unlock: Free, Quality: Normal");
    EXPECT_EQ(t.talents[1].ToString(),
              "Id: 2, Name: 疾风步, NeedTalentPoint: 1, Desc: 移动速度提升[#value]%, value: 10, Conditions: 1");
    EXPECT_EQ(t.ranks[1].ToString(), "ID: 2, Exp: 5, Name: 上等兵, Talent: 2, Gold: 500, Diamond: 0, RoleID: 0");
    EXPECT_EQ(t.nicks[0].ToString(), "ID: 1, CN: 枪林弹雨");
}

TEST(TableRecords, UnlockConditionsSplitAtBars) {
    auto ids = [](std::string conditions) {
        TalentTable t;
        t.UnlockConditions = std::move(conditions);
        return t.UnlockConditionIds();
    };
    EXPECT_EQ(ids(""), std::vector<int32_t>{});
    EXPECT_EQ(ids("3|5"), (std::vector<int32_t>{3, 5}));
    // Empty pieces between or after bars are dropped; they become neither a zero ID nor an error.
    EXPECT_EQ(ids("1||2|"), (std::vector<int32_t>{1, 2}));
}

namespace {

using Parse = std::function<size_t(std::string_view json, std::string_view source)>;

// The parsers return vectors of different record types. Reducing each result to its size gives
// them one signature, so a single list of cases can hold them all.
template <class F>
Parse Counting(F parse) {
    return [parse](std::string_view json, std::string_view source) { return parse(json, source).size(); };
}

struct LoaderCase {
    // For inline text this is only a label, passed to the parser as the source name.
    const char* fixture; // under tests/fixtures/tables, or inline text when `inlineText`
    Parse parse;
    size_t loaded;
    std::vector<std::string> errors; // each logged once, after "<source>: "
    // Null means the fixture is read from disk. The test is on the pointer and not on the length,
    // so `""` still counts as inline text and can stand for an empty document.
    const char* inlineText = nullptr;
};

} // namespace

TEST(TableLoader, ANumberAFloatCannotHoldSkipsItsRecordNamingTheField) {
    nlohmann::json table = nlohmann::json::parse(Testing::ReadTextFile(Testing::ShippedConfigPath("WeaponTable")));
    // 1e300 fits a double, so it survives `dump()` and parsing, but it is far above the float
    // limit of about 3.4e38. Only the check on the field can catch it.
    table[1]["Accurate"] = 1e300;
    LogCapture capture;
    EXPECT_EQ(ParseWeaponTable(table.dump(), "WeaponTable").size(), table.size() - 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "WeaponTable: record [1] skipped: field \"Accurate\" must be a number a "
                                             "float can hold, got 1e+300"),
              1);
}

TEST(TableLoader, NamesTheSourceAndWhatIsWrongAndKeepsTheGoodRecords) {
    // The brackets are balanced, so the depth of 200 against the limit of 128 is the only fault.
    // The string has to outlive `cases`, which keeps just a pointer into it.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The "mixed" case shows how faults add up: 3000000000 is above the 32-bit maximum of
    // 2147483647, two bad fields of one record share a line, and the unknown field "Extra" is
    // accepted without a word.
    const std::vector<LoaderCase> cases = {
        {"role_missing_hp.json",
         Counting(ParseRoleTable),
         1,
         {"record [1] skipped: field \"Hp\" is missing",
          "record [2] skipped: field \"Unlock\" must be a whole number from 0 to 4, got 7"}},
        {"weapon_mistyped_hurt.json",
         Counting(ParseWeaponTable),
         1,
         {"record [1] skipped: field \"Hurt\" must be a 32-bit integer, got \"55\""}},
        {"talent_bad_conditions.json",
         Counting(ParseTalentTable),
         2,
         {"record [1] skipped: field \"UnlockConditions\" must be talent ids separated by \"|\", got \"1|x\""}},
        {"rank_duplicate_id.json",
         Counting(ParseMilitaryRankTable),
         2,
         {"record [2] skipped: ID 2 repeats record [1]"}},
        {"nick_bad_json.json",
         Counting(ParseNickTable),
         0,
         {"not valid JSON (parse error at line 4, column 3: syntax error while parsing object - unexpected '{'; "
          "expected '}'); no records loaded"}},
        {"object",
         Counting(ParseNickTable),
         0,
         {"a table must be a JSON array of records, got object; no records loaded"},
         R"({"ID": 1, "CN": "x"})"},
        {"empty",
         Counting(ParseNickTable),
         0,
         {"not valid JSON (parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
          "input; expected '[', '{', or a literal); no records loaded"},
         ""},
        {"number beyond a double",
         Counting(ParseNickTable),
         0,
         {"not valid JSON (number overflow parsing '1e400'); no records loaded"},
         R"([{"ID": 1, "CN": 1e400}])"},
        {"nested without end",
         Counting(ParseNickTable),
         0,
         {"not valid JSON (nested deeper than 128 levels); no records loaded"},
         deep.c_str()},
        {"mixed",
         Counting(ParseNickTable),
         1,
         {"record [0] skipped: is not an object but 5",
          "record [1] skipped: field \"ID\" must be a 32-bit integer, got 3000000000",
          "record [2] skipped: field \"ID\" must be a 32-bit integer, got 1.5; field \"CN\" must be a string, got 7"},
         R"([5, {"ID": 3000000000, "CN": "x"}, {"ID": 1.5, "CN": 7}, {"ID": 4, "CN": "y", "Extra": 1}])"},
    };
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::string source = c.inlineText ? c.fixture : std::string(SCRAPFUR_TEST_FIXTURES) + "/tables/" + c.fixture;
        std::string text = c.inlineText ? c.inlineText : Testing::ReadTextFile(source);
        LogCapture capture;
        EXPECT_EQ(c.parse(text, source), c.loaded);
        for (const std::string& error : c.errors) EXPECT_EQ(capture.Count(LogLevel::Error, source + ": " + error), 1);
        // With each expected line found once, an equal total means that nothing else was logged at
        // any level.
        EXPECT_EQ(capture.Entries().size(), c.errors.size());
    }
}
