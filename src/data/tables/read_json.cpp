/*
 * Looks keys up in the shared parsed document and converts what it finds to an int, float, bool or
 * string. The reads go through Find, which treats a missing key and a JSON null alike; a failed
 * int, float or bool conversion is reported through Refused and gives back the caller's default.
 * Numbers are converted from text, so a quoted number and a bare one take the same path.
 */
#include "data/tables/read_json.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Scrapfur {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// What the value reads as text: a string without its quotes, anything else as JSON.
std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped: "+5" reads 5,
    // while "+-5" keeps its plus and fails.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    N number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The match must reach the end of the text, which refuses partial numbers: as an int, "5.5"
    // stops after the first 5 and yields nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// A key or value as the document has it, cut short so one entry cannot flood the log.
std::string Shown(std::string_view text) {
    constexpr size_t kMax = 40;
    // The cut moves back while it sits on a UTF-8 continuation byte: with a three-byte character
    // at bytes 39 to 41 it goes from 40 to 39, so that character is dropped whole.
    size_t cut = kMax;
    if (text.size() <= cut) return std::string(text);
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return std::string(text.substr(0, cut)) + "...";
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

const nlohmann::json* ReadJson::Find(std::string_view key) {
    // Before a document is stored m_JObject is a JSON null, so lookups end here and callers get
    // their defaults.
    if (!m_JObject.is_object()) return nullptr;
    auto it = m_JObject.find(key);
    if (it == m_JObject.end() || it->is_null()) return nullptr;
    return &*it;
}

void ReadJson::Refused(std::string_view key, std::string_view why) {
    Engine::Log::Warning(fmt::format("Remote configuration: \"{}\" {}; using the default", Shown(key), why));
}

int ReadJson::ReadInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    if (std::optional<int> number = ParseNumber<int>(TextOf(*value))) return *number;
    // By default dump throws on invalid UTF-8; the replace handler substitutes the bad bytes so
    // that writing the warning does not fail.
    Refused(key, "holds " + Shown(value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
                     ", not a 32-bit whole number");
    return defaultValue;
}

float ReadJson::ReadFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    std::optional<float> number = ParseNumber<float>(TextOf(*value));
    // from_chars also reads "inf" and "nan" as floats, so parsing alone is not enough.
    if (number && std::isfinite(*number)) return *number;
    Refused(key, "holds " + Shown(value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
                     ", not a finite number");
    return defaultValue;
}

bool ReadJson::ReadBoolean(std::string_view key, bool defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    // The numbers 0 and 1 are not taken as booleans; they fall through to the warning and the
    // default.
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_string()) {
        std::string_view text = Trimmed(value->get_ref<const std::string&>());
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    Refused(key, "holds " + Shown(value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) +
                     ", not true or false");
    return defaultValue;
}

std::string ReadJson::ReadString(std::string_view key, std::string defaultValue) {
    const nlohmann::json* value = Find(key);
    return value ? TextOf(*value) : std::move(defaultValue);
}

} // namespace Scrapfur
