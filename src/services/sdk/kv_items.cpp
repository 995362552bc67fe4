/*
 * Stores event fields in insertion order and converts them to JSON. Put keeps the keys unique;
 * ToTrackDictionaryData then visits each value with TrackValue, and ToTrackText prints that object
 * for logs.
 */
#include "services/sdk/kv_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Vanta {

namespace {

// A float widened as it is would be written as 0.10000000149011612: take the shortest text
// that reads back as the float, so 0.1f is recorded as 0.1.
double WidenShortest(float value) {
    // Infinity and NaN have no digits to shorten, so they pass through unchanged.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    // to_chars writes no terminator, but strtod needs one. The shortest form of a float is well
    // under 32 characters, which leaves room for it.
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    if (error != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(text, nullptr);
}

struct TrackValue {
    nlohmann::ordered_json operator()(std::monostate) const { return 1; }
    nlohmann::ordered_json operator()(std::int32_t v) const { return v; }
    nlohmann::ordered_json operator()(std::int64_t v) const { return v; }
    nlohmann::ordered_json operator()(float v) const { return WidenShortest(v); }
    nlohmann::ordered_json operator()(double v) const { return v; }
    nlohmann::ordered_json operator()(bool v) const { return v ? "true" : "false"; }
    nlohmann::ordered_json operator()(const std::string& v) const { return v; }
};

} // namespace

KVItems& KVItems::Put(std::string key, Value value) {
    // A linear search keeps the order: a=1, b=2, then a=3 gives a=3, b=2.
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it != m_Entries.end()) {
        it->second = std::move(value);
    } else {
        m_Entries.emplace_back(std::move(key), std::move(value));
    }
    return *this;
}

// The pointer refers into the entry vector, so a later Add may invalidate it.
const KVItems::Value* KVItems::Find(std::string_view key) const {
    for (const Entry& e : m_Entries) {
        if (e.first == key) return &e.second;
    }
    return nullptr;
}

nlohmann::ordered_json KVItemsExtension::ToTrackDictionaryData(const KVItems& items) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : items.Entries()) data[key] = std::visit(TrackValue{}, value);
    return data;
}

std::string KVItemsExtension::ToTrackText(const KVItems& items) {
    // An indent of -1 keeps the text on one line, and false leaves non-ASCII characters unescaped.
    // The default handler would throw on invalid UTF-8.
    return ToTrackDictionaryData(items).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Vanta
