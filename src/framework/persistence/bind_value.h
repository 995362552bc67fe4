#pragma once

#include "framework/persistence/bind_key.h"
#include "framework/persistence/on_value_change_event.h"
#include "framework/persistence/save_kit.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace VantaFramework {

template <class T>
concept BindableValue =
    std::same_as<T, std::int32_t> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// One stored key tied to one value. Every write stores, flushes and notifies at once, so
/// progress survives a kill; keep writes to user actions, never per frame.
/// Booleans are stored as the integers 1/0, and only a stored 1 reads as true.
template <BindableValue T>
class BindValue {
public:
    /// Throws std::invalid_argument("BindKey未赋值") for an empty key. The prefix in force now
    /// is part of the key for the binding's whole life.
    BindValue(std::string_view bindKey, T defaultValue)
        : m_BindKey(Detail::MakeBindKey(bindKey, "BindKey未赋值")), m_DefaultValue(defaultValue) {
        Load(m_DefaultValue);
    }
    BindValue(const BindValue&) = delete;
    BindValue& operator=(const BindValue&) = delete;

    const T& Value() const { return m_Value; }
    /// Stores, flushes and notifies, also when the value is unchanged.
    void SetValue(T value) {
        m_Value = std::move(value);
        Save();
    }

    void Load(const T& defaultValue) {
        if constexpr (std::is_same_v<T, bool>) {
            m_Value = SaveKit::GetBool(m_BindKey, defaultValue);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            m_Value = SaveKit::GetInt(m_BindKey, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            m_Value = SaveKit::GetFloat(m_BindKey, defaultValue);
        } else {
            m_Value = SaveKit::GetString(m_BindKey, defaultValue);
        }
    }

    /// False when the flush failed; listeners are told either way, the value is current.
    bool Save() {
        if constexpr (std::is_same_v<T, bool>) {
            SaveKit::SetBool(m_BindKey, m_Value);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            SaveKit::SetInt(m_BindKey, m_Value);
        } else if constexpr (std::is_same_v<T, float>) {
            SaveKit::SetFloat(m_BindKey, m_Value);
        } else {
            SaveKit::SetString(m_BindKey, m_Value);
        }
        const bool flushed = SaveKit::Save();
        onValueChange.Invoke(m_Value);
        return flushed;
    }

    /// Removes the key and resets the value to the default; no flush, no notification.
    void Delete() {
        SaveKit::DeleteKey(m_BindKey);
        m_Value = m_DefaultValue;
    }

    const std::string& BindKey() const { return m_BindKey; }
    const T& DefaultValue() const { return m_DefaultValue; }

private:
    std::string m_BindKey;
    T m_DefaultValue;
    T m_Value{};

public:
    OnValueChangeEvent<T> onValueChange;
};

} // namespace VantaFramework
