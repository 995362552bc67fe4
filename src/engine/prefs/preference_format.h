#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// One stored preference: a key holds exactly one of these types.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The store file: {"format":1,"ints":{..},"floats":{..},"strings":{..}}.
/// Floats are written as the exact double of the float, so they read back bit for bit;
/// NaN and the infinities, which JSON cannot hold, are the strings "nan", "inf", "-inf".
/// Strings are UTF-8; invalid bytes are written as U+FFFD rather than failing the save.
std::string EncodePreferences(const PreferenceMap& values);

/// A store file read as far as it goes.
struct DecodedPreferences {
    PreferenceMap values;
    /// One text per value left out: `ints."Scrapfur_coin": "777" is not a 32-bit integer`.
    std::vector<std::string> dropped;
};

/// Nullopt when the text is not a store file of a known format at all; `error` then says why.
/// A value of the wrong type or out of its type's range, or a key found in a second section, is
/// left out and named in `dropped`; every other value reads, so one bad value costs only itself.
std::optional<DecodedPreferences> DecodePreferences(std::string_view text, std::string& error);

} // namespace Engine
