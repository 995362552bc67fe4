#pragma once

#include "framework/persistence/json_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace VantaFramework {

namespace Detail {
void WarnUnreadableObj(std::string_view key, std::string_view why);
} // namespace Detail

/// Where player progress is kept. The operations in slot order; GetObj / SetObj are templates
/// over the JSON text of slots 10 and 11, since a virtual function cannot be generic.
class ISaveKit {
public:
    virtual ~ISaveKit() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// True only when the stored integer is exactly 1.
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    /// The stored JSON text of an object; empty when there is none.
    virtual std::string GetObjText(std::string_view key) const = 0;
    virtual void SetObjText(std::string_view key, std::string json) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Flushes pending writes; false when they could not be written (the store logs why).
    virtual bool Save() = 0;

    /// The stored object, or `defaultValue` when nothing (or unreadable JSON) is stored.
    template <class T>
    T GetObj(std::string_view key, T defaultValue) const {
        auto parsed = ParseObj<T>(key);
        return parsed ? std::move(*parsed) : std::move(defaultValue);
    }

    /// As above, but when nothing is stored it returns `defaultValue` itself, not a copy.
    template <class T>
    std::shared_ptr<T> GetObj(std::string_view key, std::shared_ptr<T> defaultValue) const {
        auto parsed = ParseObj<T>(key);
        return parsed ? std::make_shared<T>(std::move(*parsed)) : std::move(defaultValue);
    }

    template <class T>
    void SetObj(std::string_view key, const T& value) {
        SetObjText(key, Json::ToText(value));
    }

private:
    // A stored text that does not parse into T counts as absent; it is left in the store
    // untouched until the game writes a new value.
    template <class T>
    std::optional<T> ParseObj(std::string_view key) const {
        const std::string text = GetObjText(key);
        if (text.empty()) return std::nullopt;
        T value{};
        try {
            Json::FromText(text, value);
        } catch (const Json::ShapeError& e) {
            Detail::WarnUnreadableObj(key, e.what());
            return std::nullopt;
        }
        return value;
    }
};

} // namespace VantaFramework
