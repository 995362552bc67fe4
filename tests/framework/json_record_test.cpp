/*
 * Pins down the JSON text that records are saved as and what the reader accepts in return. Records
 * go through ToText and FromText, with the compact text compared character by character. Reading
 * is lenient about absent, reordered and unknown fields, but throws ShapeError for malformed text,
 * a wrong kind of value or a number that does not fit.
 */
#include "framework/persistence/json_record.h"
#include "save_records.h"

#include <gtest/gtest.h>

using namespace TestRecords;
using VantaFramework::Json::FromText;
using VantaFramework::Json::ShapeError;
using VantaFramework::Json::ToText;

TEST(JsonRecord, WritesCompactJsonWithFieldsInDeclaredOrder) {
    EXPECT_EQ(ToText(std::vector<std::int32_t>{0, 0, 0, 0, 0}), "[0,0,0,0,0]");
    EXPECT_EQ(ToText(std::vector<std::int32_t>{-1, -1, -1}), "[-1,-1,-1]");
    EXPECT_EQ(ToText(std::vector<bool>{false, true}), "[false,true]");
    EXPECT_EQ(ToText(std::vector<std::int32_t>{}), "[]");
    EXPECT_EQ(ToText(Role{1, 0}), R"({"id":1,"star":0})");
    EXPECT_EQ(ToText(std::vector<Role>{{1, 0}, {7, 5}}), R"([{"id":1,"star":0},{"id":7,"star":5}])");
    EXPECT_EQ(ToText(Weapon{1, 0}), R"({"weaponID":1,"lv":0})");
    EXPECT_EQ(ToText(Talent{}), R"({"allTalent":0,"availableTalent":0,"unLockTalentNode":[]})");
    // A default Profile shows its creation values, and the non-ASCII name is written as it stands
    // instead of as an escape.
    EXPECT_EQ(ToText(Profile{}), R"({"level":3,"name":"我","tutorial":true,"speed":1.5,"roles":[{"id":1,"star":0}]})");
}

TEST(JsonRecord, ReadsBackWhatItWrites) {
    Talent talent{12, 4, {3, 1, 2}};
    Talent read;
    FromText(ToText(talent), read);
    EXPECT_EQ(read.allTalent, 12);
    EXPECT_EQ(read.availableTalent, 4);
    EXPECT_EQ(read.unLockTalentNode, (std::vector<std::int32_t>{3, 1, 2}));

    std::vector<bool> flags;
    FromText("[true,false,true]", flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));

    std::vector<Role> roles;
    // The second role has its keys swapped: fields are matched by name, so it still reads as id 9,
    // star 2.
    FromText(R"([{"id":1,"star":0},{"star":2,"id":9}])", roles);
    EXPECT_EQ(roles, (std::vector<Role>{{1, 0}, {9, 2}}));
}

TEST(JsonRecord, MissingFieldsKeepCreationValuesAndUnknownOnesAreIgnored) {
    Profile read;
    FromText(R"({"name":"Fox","extra":[1,2],"roles":[{"id":4}]})", read);
    EXPECT_EQ(read.name, "Fox");
    EXPECT_EQ(read.level, 3);
    EXPECT_TRUE(read.tutorial);
    EXPECT_EQ(read.speed, 1.5f);
    // The rule holds inside lists too: the role names only its id, so star keeps 0.
    EXPECT_EQ(read.roles, (std::vector<Role>{{4, 0}}));
}

TEST(JsonRecord, WrongShapesAreRejected) {
    // Covers broken text, a wrong outer shape, wrong kinds of value, a fraction, and numbers past
    // the 32-bit range, which ends at 2147483647.
    const char* weaponCases[] = {
        "",
        "not json",
        R"({"weaponID":1)",
        "[1,2]",
        "7",
        R"({"weaponID":"1"})",
        R"({"weaponID":1.5})",
        R"({"weaponID":true})",
        R"({"weaponID":null})",
        R"({"lv":3000000000})",
        R"({"lv":-3000000000})",
    };
    for (const char* text : weaponCases) {
        Weapon w;
        EXPECT_THROW(FromText(text, w), ShapeError) << text;
    }
    // "[1.0]" is refused although its value is whole: a number written with a decimal point is no
    // integer here.
    const char* listCases[] = {"{}", R"([1,"a"])", "[1.0]", "[[1]]", "null", R"([{"id":1}])"};
    for (const char* text : listCases) {
        std::vector<std::int32_t> list;
        EXPECT_THROW(FromText(text, list), ShapeError) << text;
    }
    std::vector<Role> roles;
    // One bad element is enough to reject the list, even after a good one.
    EXPECT_THROW(FromText(R"([{"id":1},{"id":"2"}])", roles), ShapeError);
}
