/*
 * Turns a preference map into JSON text and back. The document holds a format number and one
 * object per value type, so the section a key stands in tells its type. Decoding has two levels of
 * failure: a broken document gives nullopt and an error, while a single bad entry is left out and
 * described in dropped, with the rest kept.
 */
#include "engine/prefs/preference_format.h"

#include "engine/core/json_number.h"
#include "engine/core/json_parse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Written by EncodePreferences and required by DecodePreferences; changing it makes files with the
// old number unreadable.
constexpr int kFormat = 1;

// JSON has no numbers for NaN and the infinities, so they go out as strings that DecodeFloat
// knows. Other values widen to double, which holds each float exactly.
Json EncodeFloat(float value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const Json& j) {
    if (j.is_number()) return JsonNumber::Float(j);
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// An unknown section name would be treated as strings; the caller passes just the three it lists.
// Nullopt means the JSON type or range does not fit the section.
std::optional<PreferenceValue> DecodeValue(std::string_view section, const Json& j) {
    if (section == "ints") {
        if (auto v = JsonNumber::Whole<std::int32_t>(j)) return PreferenceValue(*v);
    } else if (section == "floats") {
        if (auto v = DecodeFloat(j)) return PreferenceValue(*v);
    } else if (j.is_string()) {
        return PreferenceValue(j.get<std::string>());
    }
    return std::nullopt;
}

const char* ExpectedIn(std::string_view section) {
    if (section == "ints") return "a 32-bit integer";
    if (section == "floats") return "a float";
    return "a string";
}

/// JSON text cut short, so a huge or multi-line value cannot flood or forge log lines.
std::string Shown(const Json& j) {
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw. Line breaks inside strings come out escaped.
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    // A limit in bytes, moved back if it falls inside a character: when a two-byte character
    // starts at byte 39, byte 40 is its second half and the cut becomes 39.
    std::size_t cut = 40;
    if (text.size() <= cut) return text;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return text.substr(0, cut) + "...";
}

} // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    // The three sections are written even when empty.
    Json doc = {{"format", kFormat}, {"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            doc["ints"][key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            doc["floats"][key] = EncodeFloat(*f);
        } else {
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    return doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<DecodedPreferences> DecodePreferences(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    std::optional<Json> parsed = ParseJson(text, error);
    if (!parsed) {
        return std::nullopt;
    }
    const Json& doc = *parsed;
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto format = doc.find("format");
    // A format that is not a whole number compares unequal too, so it is refused like a wrong one.
    if (format == doc.end() || JsonNumber::Whole<int>(*format) != kFormat) {
        error = "unknown format";
        return std::nullopt;
    }
    DecodedPreferences decoded;
    for (const char* section : {"ints", "floats", "strings"}) {
        auto it = doc.find(section);
        // A missing section just means no values of that type.
        if (it == doc.end()) {
            continue;
        }
        if (!it->is_object()) {
            error = std::string(section) + " is not an object";
            return std::nullopt;
        }
        for (const auto& [key, raw] : it->items()) {
            // The key comes from the file as well, so it is shortened and escaped like the value.
            const std::string where = std::string(section) + "." + Shown(Json(key));
            auto value = DecodeValue(section, raw);
            if (!value) {
                decoded.dropped.push_back(where + ": " + Shown(raw) + " is not " + ExpectedIn(section));
            } else if (!decoded.values.emplace(key, std::move(*value)).second) {
                decoded.dropped.push_back(where + ": the key is already stored in an earlier section");
            }
        }
    }
    return decoded;
}

} // namespace Engine
