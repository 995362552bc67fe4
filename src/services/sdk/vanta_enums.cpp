/*
 * Converts the platform enums to text and reads a channel back from text. Enums numbered without
 * gaps use tables read through Pick, while ChannelName, whose numbers are scattered, uses a
 * switch. The channel list is computed from positions at compile time, and ParseAppChannel walks
 * it, comparing names through NameOf before it tries numbers. Channel names, numbers and both
 * array sizes must therefore change together.
 */
#include "services/sdk/vanta_enums.h"

#include <array>
#include <charconv>

namespace Vanta {

namespace {

// By number: the name of channel n is at n - 1.
constexpr std::array<std::string_view, 26> kChannelNames = {
    "Pella",
    "Google",
    "IOSInland",
    "IOSOverseas",
    "ByteDanceMiniGame",
    "Test",
    "WeChat",
    "ByteDanceMiniGameIOS",
    "OppoMini",
    "VivoMini",
    "QuillGoogle",
    "WeChat_ASC",
    "Vivo_ASC",
    "Oppo_ASC",
    "WeChat_Lumen",
    "Vivo_Lumen",
    "Oppo_Lumen",
    "Douyin_Lumen_Android",
    "Douyin_Lumen_IOS",
    "IOS_Tarn_China",
    "IOS_Tarn_Sea",
    "Android_Light",
    "Kuaishou_Lumen_Android",
    "Huawei_Lumen",
    "Bilibili_Lumen",
    "Kuaishou_Lumen",
};

// Relies on the channels being numbered from 1 without gaps: index 0 becomes Pella (1) and index
// 25 becomes Kuaishou_Lumen (26). A gap would put a value here that has no enum member.
constexpr std::array<AppChannel, 26> MakeChannels() {
    std::array<AppChannel, 26> channels{};
    for (size_t i = 0; i < channels.size(); ++i) channels[i] = static_cast<AppChannel>(i + 1);
    return channels;
}
constexpr std::array<AppChannel, 26> kChannels = MakeChannels();

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int32_t index) {
    // The lower bound matters for channels: number 0 arrives here as index -1 and gives "?".
    if (index < 0 || static_cast<size_t>(index) >= N) return "?";
    return names[static_cast<size_t>(index)];
}

} // namespace

// Channels start at 1 and the table at 0, so WeChat (7) is read at index 6.
std::string_view NameOf(AppChannel value) { return Pick(kChannelNames, static_cast<int32_t>(value) - 1); }

std::string_view NameOf(ChannelName value) {
    switch (value) {
    case ChannelName::Unknown: return "Unknown";
    case ChannelName::Oppo: return "Oppo";
    case ChannelName::Vivo: return "Vivo";
    case ChannelName::HuaWei_Sea: return "HuaWei_Sea";
    }
    // Reached when an integer outside the listed members was cast to ChannelName.
    return "?";
}

std::string_view NameOf(BannerType value) {
    static constexpr std::array<std::string_view, 2> names = {"Bottom", "Top"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(EventLevel value) {
    static constexpr std::array<std::string_view, 11> names = {"Level_0", "Level_1", "Level_2", "Level_3",
                                                               "Level_4", "Level_5", "Level_6", "Level_7",
                                                               "Level_8", "Level_9", "Level_10"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(CallBackCode value) {
    static constexpr std::array<std::string_view, 1> names = {"IntersOnClose"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(BuildType value) {
    static constexpr std::array<std::string_view, 5> names = {"Base", "Alpha", "Beta", "RC", "Release"};
    return Pick(names, static_cast<int32_t>(value));
}

// The span views a constant with static lifetime, so callers may keep it.
std::span<const AppChannel> AllAppChannels() { return kChannels; }

std::optional<AppChannel> ParseAppChannel(std::string_view text) {
    for (AppChannel channel : kChannels) {
        // Names are tried first and must match in full, including case: "wechat" matches no name,
        // is not a number either, and ends as nullopt.
        if (NameOf(channel) == text) return channel;
    }
    int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be one number. "7" goes on to WeChat, while "7x" stops before the end,
    // and empty or overflowing text is refused as well.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    // A well-formed number still has to belong to a channel: 27 parses but matches none, so no
    // out-of-range enum value is returned.
    for (AppChannel channel : kChannels) {
        if (static_cast<int32_t>(channel) == number) return channel;
    }
    return std::nullopt;
}

} // namespace Vanta
