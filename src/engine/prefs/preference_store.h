#pragma once

#include "engine/prefs/preference_format.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// Milliseconds since the Unix epoch, UTC.
using UtcMillisClock = std::function<std::int64_t()>;

/// The engine's key-value preferences: string keys, int32 / float / string values, explicit
/// flush. A key holds one type; setting another type replaces it, and a Get of the wrong type
/// returns the default. Main thread only.
///
/// Save replaces the file atomically, so a killed process leaves the old or the new state.
/// A file that cannot be read at Open is renamed to `<file>.corrupt-<utc millis>` (kept for the
/// player, never deleted), one error is logged naming both paths, and the store starts empty.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";

    /// The store the game uses. Empty and without a file until someone opens it.
    static PreferenceStore& Current();

    /// Loads `file`; a missing file is a fresh start. Unsaved changes are dropped.
    /// `clock` names moved-aside files (defaults to the system clock).
    void Open(std::filesystem::path file, UtcMillisClock clock = {});
    /// Forgets the file and every value without saving.
    void Close();
    bool IsOpen() const { return !m_File.empty(); }
    const std::filesystem::path& FilePath() const { return m_File; }

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes. False, with one error line, when they could not be written;
    /// they then stay pending for the next Save.
    bool Save();

private:
    void Set(std::string_view key, PreferenceValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path m_File;
    PreferenceMap m_Values;
    bool m_Dirty = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool m_KeepUnreadableFile = false;
};

} // namespace Engine
