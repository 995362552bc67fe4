#pragma once

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace Scrapfur {

/// Typed reads over the parsed remote document. Every read returns the default when the key is
/// absent, null, or its value does not convert; a value that is there but does not convert is
/// also named in one warning line.
class ReadJson {
public:
    /// The parsed remote document; empty until a fetch succeeds.
    static inline nlohmann::json m_JObject;

    /// The value's text as a decimal integer: 5 and "5" read 5; 5.5 and "five" do not convert.
    static int ReadInt(std::string_view key, int defaultValue);
    /// The value's text as a number: 1.5 and "1.5" read 1.5.
    static float ReadFloat(std::string_view key, float defaultValue);
    /// A JSON boolean, or a string "true"/"false" in any letter case.
    static bool ReadBoolean(std::string_view key, bool defaultValue);
    /// A string without quotes; any other value as its JSON text.
    static std::string ReadString(std::string_view key, std::string defaultValue);
    /// The value deserialised as T (anything nlohmann can convert to T). A record's from_json
    /// may throw any std::exception to refuse a value.
    template <class T>
    static T ReadObj(std::string_view key, T defaultValue) {
        const nlohmann::json* value = Find(key);
        if (!value) return defaultValue;
        try {
            return value->get<T>();
        } catch (const std::exception& e) {
            Refused(key, std::string("does not read (") + e.what() + ")");
            return defaultValue;
        }
    }

protected:
    static const nlohmann::json* Find(std::string_view key);
    /// The warning for a value of `key` that is there but does not convert.
    static void Refused(std::string_view key, std::string_view why);
};

} // namespace Scrapfur
