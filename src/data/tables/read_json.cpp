/*
 * Reads typed values from the parsed document by key. Find treats a missing key, a null value and
 * a document that is not an object alike, and each reader then returns its default. Numbers are
 * turned into text first, so 5 and "5" take the same path through ParseNumber.
 */
#include "data/tables/read_json.h"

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
    // For " 5 " both first and last are 1, giving a length of 1.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// What the value reads as text: a string without its quotes, anything else as JSON.
std::string TextOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a leading minus but no plus, so "+5" is cut to "5". "+-5" keeps its plus
    // and fails instead of reading as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    N number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: as an int, "5.5" stops at the point and gives nullopt, as
    // does a number out of range for N.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The unsigned char parameters matter, because tolower is undefined for negative char values.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

const nlohmann::json* ReadJson::Find(std::string_view key) {
    if (!m_JObject.is_object()) return nullptr;
    auto it = m_JObject.find(key);
    if (it == m_JObject.end() || it->is_null()) return nullptr;
    // The pointer refers into m_JObject and is good only until that document is replaced.
    return &*it;
}

int ReadJson::ReadInt(std::string_view key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    return ParseNumber<int>(TextOf(*value)).value_or(defaultValue);
}

float ReadJson::ReadFloat(std::string_view key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    std::optional<float> number = ParseNumber<float>(TextOf(*value));
    // from_chars also parses "inf" and "nan"; these fall back to the default.
    return number && std::isfinite(*number) ? *number : defaultValue;
}

bool ReadJson::ReadBoolean(std::string_view key, bool defaultValue) {
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    if (value->is_boolean()) return value->get<bool>();
    // Numbers do not count as booleans, so 1 and 0 give the default.
    if (!value->is_string()) return defaultValue;
    std::string_view text = Trimmed(value->get_ref<const std::string&>());
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return defaultValue;
}

std::string ReadJson::ReadString(std::string_view key, std::string defaultValue) {
    const nlohmann::json* value = Find(key);
    return value ? TextOf(*value) : std::move(defaultValue);
}

} // namespace Scrapfur
