#pragma once

#include "framework/persistence/bind_key.h"
#include "framework/persistence/on_value_change_event.h"
#include "framework/persistence/save_kit.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VantaFramework {

/// One stored key tied to a record or list, stored as JSON text (see json_record.h).
/// Callers change *Value() in place and then call Save.
///
/// Aliasing: while nothing is stored, the default object itself is the live value, not a
/// copy. In-place changes then also change the default object, and Delete makes that same
/// (possibly changed) object live again.
template <class T>
class BindClass {
public:
    /// Throws std::invalid_argument("bindKey未赋值") for an empty key. A null default is
    /// replaced by a default-constructed T.
    BindClass(std::string_view bindKey, std::shared_ptr<T> defaultValue)
        : m_BindKey(Detail::MakeBindKey(bindKey, "bindKey未赋值")),
          m_DefaultValue(defaultValue ? std::move(defaultValue) : std::make_shared<T>()) {
        Load();
    }
    BindClass(const BindClass&) = delete;
    BindClass& operator=(const BindClass&) = delete;

    const std::shared_ptr<T>& Value() const { return m_Value; }
    /// Replaces the live object without saving.
    void SetValue(std::shared_ptr<T> value) {
        if (!value) throw std::invalid_argument("BindClass value must not be null");
        m_Value = std::move(value);
    }

    /// The stored object, or the default object itself when nothing readable is stored.
    void Load() { m_Value = SaveKit::GetObj(m_BindKey, m_DefaultValue); }

    /// Stores the compact JSON, flushes, and notifies if a listener event is set.
    /// False when the flush failed.
    bool Save() {
        SaveKit::SetObj(m_BindKey, *m_Value);
        const bool flushed = SaveKit::Save();
        if (onValueChange) onValueChange->Invoke(*m_Value);
        return flushed;
    }

    /// Removes the key and makes the default object live again; no flush, no notification.
    void Delete() {
        SaveKit::DeleteKey(m_BindKey);
        m_Value = m_DefaultValue;
    }

    const std::string& BindKey() const { return m_BindKey; }
    const std::shared_ptr<T>& DefaultValue() const { return m_DefaultValue; }

private:
    std::string m_BindKey;
    std::shared_ptr<T> m_DefaultValue;
    std::shared_ptr<T> m_Value;

public:
    /// Empty unless a caller sets one.
    std::shared_ptr<OnValueChangeEvent<T>> onValueChange;
};

} // namespace VantaFramework
