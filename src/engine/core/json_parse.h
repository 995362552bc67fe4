#pragma once

// The one way to parse a document that comes from outside (a file, a store, a response).
// nlohmann's parser is iterative, but printing a value (every "got ..." in a log line) and most
// walks over one recurse: a 64 KiB run of "[" would overflow the stack. So nesting is limited
// here, and nothing throws: every fault of the text, 1e400 included, is one error string.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Deeper nesting of arrays and objects than any of the game's documents has by far.
constexpr int kDeepestJson = 128;

/// The document, or nullopt with `error` set (nlohmann's message, or the depth) when the text is
/// not JSON or nests deeper than kDeepestJson. `Json` is nlohmann::json or ordered_json.
template <class Json = nlohmann::json>
std::optional<Json> ParseJson(std::string_view text, std::string& error) {
    bool tooDeep = false;
    typename Json::parser_callback_t limit = [&tooDeep](int depth, typename Json::parse_event_t, Json&) {
        if (depth > kDeepestJson) tooDeep = true;
        return !tooDeep;
    };
    try {
        Json doc = Json::parse(text, limit);
        if (!tooDeep) return doc;
        error = "nested deeper than " + std::to_string(kDeepestJson) + " levels";
    } catch (const typename Json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

} // namespace Engine
