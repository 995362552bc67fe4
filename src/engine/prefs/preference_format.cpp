/*
 * Turns a preference map into JSON text and back. Encoding files each value under the section for
 * its type, and decoding uses the section name to pick the type again, so a float that happens to
 * be whole still comes back as a float. Decoding is all or nothing: the first bad section or value
 * fills the error and discards what was read so far.
 */
#include "engine/prefs/preference_format.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Written into the text and compared for equality on reading, so changing it makes
// DecodePreferences refuse files that carry the old number.
constexpr int kFormat = 1;

Json EncodeFloat(float value) {
    // The JSON library writes a non-finite number as null, which DecodeFloat refuses. One such
    // value would then make the whole file undecodable.
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0 ? "inf" : "-inf";
    }
    return static_cast<double>(value);
}

std::optional<float> DecodeFloat(const Json& j) {
    // Whole numbers count too, so 3 in the floats section reads as 3.0f.
    if (j.is_number()) {
        return static_cast<float>(j.get<double>());
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<std::int32_t> DecodeInt(const Json& j) {
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // values. Read as signed, 18446744073709551615 would become -1 and pass the range check; here
    // it is refused. Numbers with a fraction part, even 1.0, match neither branch.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(v);
        }
        return std::nullopt;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    return std::nullopt;
}

std::optional<PreferenceValue> DecodeValue(std::string_view section, const Json& j) {
    if (section == "ints") {
        if (auto v = DecodeInt(j)) return PreferenceValue(*v);
    } else if (section == "floats") {
        if (auto v = DecodeFloat(j)) return PreferenceValue(*v);
    } else if (j.is_string()) {
        return PreferenceValue(j.get<std::string>());
    }
    return std::nullopt;
}

} // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    Json doc = {{"format", kFormat},
                {"ints", Json::object()},
                {"floats", Json::object()},
                {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            doc["ints"][key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            doc["floats"][key] = EncodeFloat(*f);
        } else {
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    // The library's default handler throws on invalid UTF-8; the replacing one lets the rest of
    // the preferences be written.
    return doc.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "empty file";
        return std::nullopt;
    }
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto format = doc.find("format");
    // This compares JSON values, so a format of another type, such as the string "1", is simply
    // unequal and is refused without an exception.
    if (format == doc.end() || *format != kFormat) {
        error = "unknown format";
        return std::nullopt;
    }
    PreferenceMap values;
    for (const char* section : {"ints", "floats", "strings"}) {
        auto it = doc.find(section);
        // An absent section counts as an empty one.
        if (it == doc.end()) {
            continue;
        }
        if (!it->is_object()) {
            error = std::string(section) + " is not an object";
            return std::nullopt;
        }
        for (const auto& [key, raw] : it->items()) {
            auto value = DecodeValue(section, raw);
            if (!value) {
                error = std::string(section) + "." + key + " has a value of the wrong type";
                return std::nullopt;
            }
            // emplace keeps the first entry and reports false if the key is already there. Since a
            // key can hold one type only, "volume" under both ints and floats fails the decode
            // instead of letting one of them win.
            if (!values.emplace(key, std::move(*value)).second) {
                error = "key " + key + " appears in more than one section";
                return std::nullopt;
            }
        }
    }
    return values;
}

} // namespace Engine
