/*
 * Checks that channel names and numbers both parse back to the same channel, and that near misses
 * are refused.
 */
#include "services/sdk/vanta_enums.h"

#include <gtest/gtest.h>

#include <string>

TEST(ChannelNamesTest, AChannelIsReadByItsExactNameOrItsNumberAndNothingElse) {
    // Going through the full list means a newly added channel is tested for its round trip without
    // a change here.
    for (Vanta::AppChannel channel : Vanta::AllAppChannels()) {
        EXPECT_EQ(Vanta::ParseAppChannel(NameOf(channel)), channel);
        EXPECT_EQ(Vanta::ParseAppChannel(std::to_string(static_cast<int>(channel))), channel);
    }
    EXPECT_EQ(Vanta::AllAppChannels().size(), 26u);
    EXPECT_EQ(NameOf(Vanta::AppChannel::Pella), "Pella");
    EXPECT_EQ(NameOf(Vanta::AppChannel::Kuaishou_Lumen), "Kuaishou_Lumen");
    EXPECT_EQ(static_cast<int>(Vanta::AppChannel::Kuaishou_Lumen), 26);
    EXPECT_EQ(NameOf(Vanta::ChannelName::HuaWei_Sea), "HuaWei_Sea");
    EXPECT_EQ(NameOf(Vanta::EventLevel::Level_10), "Level_10");
    EXPECT_EQ(NameOf(Vanta::BuildType::Release), "Release");
    // The near misses are wrong case, a trailing space, numbers outside the range, a number with a
    // letter behind it, and the mere beginning of a name.
    for (const char* refused : {"", "pella", "Pella ", "0", "27", "-1", "1x", "IOS"}) {
        EXPECT_EQ(Vanta::ParseAppChannel(refused), std::nullopt) << refused;
    }
}
