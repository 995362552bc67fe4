/*
 * Keeps preferences in a map in memory and ties it to a file. Open fills the map, the getters and
 * setters work on the map alone, and Save writes it out as a whole if something changed. The dirty
 * flag decides whether there is anything to write, and a second flag blocks writing while an
 * unreadable file still sits at the path.
 */
#include "engine/prefs/preference_store.h"

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"

#include <chrono>

namespace Engine {
namespace {

std::int64_t SystemUtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

PreferenceStore& PreferenceStore::Current() {
    static PreferenceStore store;
    return store;
}

void PreferenceStore::Open(std::filesystem::path file, UtcMillisClock clock) {
    // Resetting first means that the early return for a missing file, and the failure path below,
    // both leave an empty store with nothing pending.
    Close();
    m_File = std::move(file);
    RemoveStaleTempFiles(m_File);

    ReadResult read = ReadWholeFile(m_File);
    if (read.status == ReadStatus::Missing) {
        return;
    }
    // Starts as the read error; DecodePreferences replaces it when the file could be read but not
    // understood.
    std::string problem = read.error;
    if (read.status == ReadStatus::Ok) {
        if (auto values = DecodePreferences(read.content, problem)) {
            m_Values = std::move(*values);
            return;
        }
    }
    // Reached after a failed read as well as a failed decode. m_File keeps the original path, so
    // after a successful move the next Save with changes creates a new file there.
    MoveAsideResult aside = MoveAside(m_File, clock ? clock() : SystemUtcMillis());
    if (aside.moved) {
        Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem + "); moved it to " +
                   aside.target.string() + " and starting from defaults");
    } else {
        // Values can still be read and set in memory, but Save fails until Open or Close resets
        // this.
        m_KeepUnreadableFile = true;
        Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem + ") and could not be moved to " +
                   aside.target.string() + " (" + aside.error + "); starting from defaults without saving over it");
    }
}

void PreferenceStore::Close() {
    m_File.clear();
    m_Values.clear();
    m_Dirty = false;
    m_KeepUnreadableFile = false;
}

// Gives null both for a missing key and for a key of another type, which is why the getters return
// their default in either case. The pointer leads into the map and must not be kept past a change
// to that entry.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

// True whatever the type, so a key can exist while GetInt still returns its default.
bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.find(key) != m_Values.end();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

// Marks the store dirty even when the new value equals the old one. The key is copied into a
// string only when it is new.
void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    auto it = m_Values.find(key);
    if (it == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    m_Dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = m_Values.find(key);
    if (it != m_Values.end()) {
        m_Values.erase(it);
        m_Dirty = true;
    }
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    // Set even if the map was already empty, so the next Save writes a file with empty sections.
    m_Dirty = true;
}

bool PreferenceStore::Save() {
    if (!IsOpen()) {
        Log::Error("Preferences not saved: no store file is open");
        return false;
    }
    if (m_KeepUnreadableFile) {
        Log::Error("Preferences not saved: " + m_File.string() + " is unreadable and could not be moved aside");
        return false;
    }
    // With nothing pending, success is reported without touching the disk.
    if (!m_Dirty) {
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(m_File, EncodePreferences(m_Values), error)) {
        Log::Error("Preferences not saved to " + m_File.string() + ": " + error);
        return false;
    }
    // Cleared only after the write succeeded, so a failed Save is tried again by the next one.
    m_Dirty = false;
    return true;
}

} // namespace Engine
