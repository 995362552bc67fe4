/*
 * Checks the ordered field list that analytics events carry. Fields go in through Add, and
 * KVItemsExtension::ToTrackText turns the list into one line of JSON that is compared as exact
 * text, so field order and number formatting are part of what is checked.
 */
#include "services/game/ss_names.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_enums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using Vanta::KVItems;
using Vanta::KVItemsExtension;

TEST(KVItemsTest, FieldsKeepTheOrderTheyWereAddedInAndARepeatedKeyKeepsItsPlace) {
    KVItems items;
    // The second "alpha" overwrites 2 with 9 where the field already stands, so the text reads
    // zeta, alpha, mid.
    items.Add("zeta", 1).Add("alpha", 2).Add("mid", 3).Add("alpha", 9);
    EXPECT_EQ(KVItemsExtension::ToTrackText(items), R"({"zeta":1,"alpha":9,"mid":3})");
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(items.Find("alpha"), nullptr);
    EXPECT_EQ(std::get<std::int32_t>(*items.Find("alpha")), 9);
    EXPECT_EQ(items.Find("beta"), nullptr);
}

TEST(KVItemsTest, ValuesAreNormalisedTheWayAChannelRecordsThem) {
    struct Case {
        const char* what;
        KVItems items;
        const char* recorded;
    };
    const std::string text = "商店";
    // An empty value is recorded as the number 1, a bool as quoted text, and an enum member by its
    // name, as a value or as a key.
    const Case cases[] = {
        {"missing value", KVItems().Add("k", KVItems::Value()), R"({"k":1})"},
        {"int", KVItems().Add("k", -7), R"({"k":-7})"},
        {"zero is a number, not a null text", KVItems().Add("k", 0), R"({"k":0})"},
        {"long", KVItems().Add("k", std::int64_t{5'000'000'000}), R"({"k":5000000000})"},
        {"unsigned wider than int", KVItems().Add("k", std::uint32_t{4'000'000'000u}), R"({"k":4000000000})"},
        {"float, shortest form", KVItems().Add("k", 0.1f), R"({"k":0.1})"},
        {"double", KVItems().Add("k", 2.5), R"({"k":2.5})"},
        {"true", KVItems().Add("k", true), R"({"k":"true"})"},
        {"false", KVItems().Add("k", false), R"({"k":"false"})"},
        {"literal text", KVItems().Add("k", "show"), R"({"k":"show"})"},
        {"string text", KVItems().Add("k", text), R"({"k":"商店"})"},
        {"member value by name", KVItems().Add("k", Scrapfur::SS_Gun::lvUp_ByCoin), R"({"k":"lvUp_ByCoin"})"},
        {"member key by name", KVItems().Add(Scrapfur::SS_AD::num, 1), R"({"num":1})"},
        {"facade member", KVItems().Add("k", Vanta::BannerType::Top), R"({"k":"Top"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(KVItemsExtension::ToTrackText(c.items), c.recorded) << c.what;
}

TEST(KVItemsTest, TextThatIsNotUtf8IsReplacedNotRefused) {
    KVItems items;
    // The literal is split because a hex escape swallows each hex digit after it, and 'b' is one.
    // The lone 0xFF byte comes out as EF BF BD, which is U+FFFD.
    items.Add("k", std::string("a\xff"
                               "b"));
    EXPECT_EQ(KVItemsExtension::ToTrackText(items), "{\"k\":\"a\xEF\xBF\xBD"
                                                    "b\"}");
}
