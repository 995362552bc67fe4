#pragma once

#include "engine/prefs/preference_format.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Milliseconds since the Unix epoch, UTC.
using UtcMillisClock = std::function<std::int64_t()>;

/// The engine's key-value preferences: string keys, int32 / float / string values, explicit
/// flush. A key holds one type; setting another type replaces it, and a Get of the wrong type
/// returns the default. Main thread only.
///
/// Save replaces the file atomically, so a killed process leaves the old or the new state, and
/// writes the same text to `<file>.last-good` after it.
/// At Open, a value of the wrong type or range is dropped with one warning naming it; the rest
/// loads, the original is kept as `<file>.corrupt-<utc millis>` and the cleaned store is saved.
/// A file that cannot be read at all is kept aside the same way (never deleted) and the values
/// come from the last-good copy, with one error line; with no readable copy the store starts
/// empty.
class PreferenceStore {
public:
    static constexpr const char* kFileName = "prefs.json";
    static constexpr const char* kLastGoodSuffix = ".last-good";

    /// The store the game uses. Empty and without a file until someone opens it.
    static PreferenceStore& Current();

    /// Loads `file`; a missing file is a fresh start. Unsaved changes are dropped.
    /// `clock` names moved-aside files (defaults to the system clock).
    void Open(std::filesystem::path file, UtcMillisClock clock = {});
    /// Forgets the file and every value without saving.
    void Close();
    bool IsOpen() const { return !m_File.empty(); }
    const std::filesystem::path& FilePath() const { return m_File; }
    /// The copy of the last save that an unreadable file is recovered from.
    std::filesystem::path LastGoodPath() const;

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes. False when they could not be written; they then stay pending for
    /// the next Save. One error line per run of failures: quiet until a save succeeds again.
    bool Save();

private:
    void DropBadValues(std::string_view original, const std::vector<std::string>& dropped, std::int64_t now);
    /// `original`: the unreadable file's bytes, when it could be read at all.
    void Recover(std::optional<std::string_view> original, const std::string& problem, std::int64_t now);
    bool SaveFailed(const std::string& why);
    void Set(std::string_view key, PreferenceValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path m_File;
    PreferenceMap m_Values;
    bool m_Dirty = false;
    // Set when an unreadable file could not be moved aside: saving would destroy it.
    bool m_KeepUnreadableFile = false;
    bool m_SaveFailing = false;     // the failure is logged; quiet until a save succeeds
    bool m_LastGoodFailing = false; // likewise for the last-good copy
};

} // namespace Engine
