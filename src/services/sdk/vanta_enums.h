#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The platform-services vocabulary. Plain integers with fixed values: channel builds and the
// command line name channels by member or by number.
namespace Vanta {

/// The distribution channel a build is made for.
enum class AppChannel : int32_t {
    Pella = 1,
    Google = 2,
    IOSInland = 3,
    IOSOverseas = 4,
    ByteDanceMiniGame = 5,
    Test = 6,
    WeChat = 7,
    ByteDanceMiniGameIOS = 8,
    OppoMini = 9,
    VivoMini = 10,
    QuillGoogle = 11,
    WeChat_ASC = 12,
    Vivo_ASC = 13,
    Oppo_ASC = 14,
    WeChat_Lumen = 15,
    Vivo_Lumen = 16,
    Oppo_Lumen = 17,
    Douyin_Lumen_Android = 18,
    Douyin_Lumen_IOS = 19,
    IOS_Tarn_China = 20,
    IOS_Tarn_Sea = 21,
    Android_Light = 22,
    Kuaishou_Lumen_Android = 23,
    Huawei_Lumen = 24,
    Bilibili_Lumen = 25,
    Kuaishou_Lumen = 26,
};

/// The sub-channel an implementation reports at run time; only these members matter to the game.
enum class ChannelName : int32_t { Unknown = -1, Oppo = 1007, Vivo = 1008, HuaWei_Sea = 1182 };

enum class BannerType : int32_t { Bottom = 0, Top = 1 };

/// Analytics priority; the game always reports with Level_10.
enum class EventLevel : int32_t {
    Level_0 = 0,
    Level_1 = 1,
    Level_2 = 2,
    Level_3 = 3,
    Level_4 = 4,
    Level_5 = 5,
    Level_6 = 6,
    Level_7 = 7,
    Level_8 = 8,
    Level_9 = 9,
    Level_10 = 10,
};

/// Extra events a channel reports back to the facade.
enum class CallBackCode : int32_t { IntersOnClose = 0 };

enum class BuildType : int32_t { Base = 0, Alpha = 1, Beta = 2, RC = 3, Release = 4 };

/// Member names; a value outside the enumeration gives "?".
std::string_view NameOf(AppChannel value);
std::string_view NameOf(ChannelName value);
std::string_view NameOf(BannerType value);
std::string_view NameOf(EventLevel value);
std::string_view NameOf(CallBackCode value);
std::string_view NameOf(BuildType value);

/// Every channel, in the order of their numbers.
std::span<const AppChannel> AllAppChannels();
/// The channel with this member name (exact case) or this number; nullopt for anything else.
std::optional<AppChannel> ParseAppChannel(std::string_view text);

} // namespace Vanta
