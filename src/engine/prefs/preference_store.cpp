/*
 * Keeps key-value preferences in memory and carries them to and from one JSON file. Open reads and
 * decodes the file: a missing one leaves an empty store, a partly bad one goes through
 * DropBadValues, and an unreadable one through Recover, which turns to the last-good copy. Setters
 * and deletes touch just m_Values and m_Dirty; Save brings them to disk. m_KeepUnreadableFile
 * blocks Save while the file on disk holds data that could not be kept elsewhere, until Close,
 * which Open runs first, lifts it.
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

std::filesystem::path PreferenceStore::LastGoodPath() const {
    // Appending with += extends the file name itself, "prefs.json" to "prefs.json.last-good"; the
    // / operator would make a path inside a folder of that name.
    std::filesystem::path copy = m_File;
    copy += kLastGoodSuffix;
    return copy;
}

void PreferenceStore::Open(std::filesystem::path file, UtcMillisClock clock) {
    Close();
    m_File = std::move(file);
    RemoveStaleTempFiles(m_File);
    RemoveStaleTempFiles(LastGoodPath());

    ReadResult read = ReadWholeFile(m_File);
    // m_File stays set, so the store counts as open, but nothing is dirty: no file appears until a
    // value changes and Save runs. A last-good copy is not consulted here.
    if (read.status == ReadStatus::Missing) {
        return;
    }
    const std::int64_t now = clock ? clock() : SystemUtcMillis();
    std::string problem = read.error;
    if (read.status == ReadStatus::Ok) {
        if (auto decoded = DecodePreferences(read.content, problem)) {
            m_Values = std::move(decoded->values);
            if (!decoded->dropped.empty()) DropBadValues(read.content, decoded->dropped, now);
            return;
        }
        Recover(read.content, problem, now);
        return;
    }
    // The read itself failed, so there are no bytes to copy and Recover has to rename the file.
    Recover(std::nullopt, problem, now);
}

void PreferenceStore::DropBadValues(std::string_view original, const std::vector<std::string>& dropped,
                                    std::int64_t now) {
    // A copy, not a rename: the file stays whole until the cleaned store replaces it.
    MoveAsideResult aside = CopyAside(m_File, original, now);
    const std::string kept = aside.moved ? "the original is kept as " + aside.target.string()
                                         : "the original could not be copied to " + aside.target.string() + " (" +
                                               aside.error + ") and will not be saved over";
    for (const std::string& value : dropped) {
        Log::Warning("Preference store " + m_File.string() + ": " + value + "; dropped it, " + kept);
    }
    // The values that did decode stay usable in memory, but saving now would destroy the sole
    // record of the dropped ones.
    if (!aside.moved) {
        m_KeepUnreadableFile = true;
        return;
    }
    // Save returns early on a clean store, so the flag has to be set for the cleaned values to
    // replace the file.
    m_Dirty = true;
    Save();
}

void PreferenceStore::Recover(std::optional<std::string_view> original, const std::string& problem, std::int64_t now) {
    const std::filesystem::path lastGoodFile = LastGoodPath();
    ReadResult lastGood = ReadWholeFile(lastGoodFile);
    std::string lastGoodProblem = lastGood.error;
    std::optional<DecodedPreferences> copy;
    if (lastGood.status == ReadStatus::Ok) copy = DecodePreferences(lastGood.content, lastGoodProblem);

    // Without a usable copy m_Values stays empty and m_Dirty false, so defaults are not written
    // out until something changes.
    if (!copy) {
        MoveAsideResult aside = MoveAside(m_File, now);
        const std::string alsoCopy =
            lastGood.status == ReadStatus::Missing
                ? ""
                : "; its last-good copy " + lastGoodFile.string() + " is unreadable too (" + lastGoodProblem + ")";
        if (aside.moved) {
            Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem + "); moved it to " +
                       aside.target.string() + " and starting from defaults" + alsoCopy);
        } else {
            m_KeepUnreadableFile = true;
            Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem +
                       ") and could not be moved to " + aside.target.string() + " (" + aside.error +
                       "); starting from defaults without saving over it" + alsoCopy);
        }
        return;
    }

    // With its bytes in hand the file is copied aside and later replaced whole, so there is never
    // a moment without a store file; a file that could not even be read can only be renamed.
    MoveAsideResult aside = original ? CopyAside(m_File, *original, now) : MoveAside(m_File, now);
    m_Values = std::move(copy->values);
    for (const std::string& value : copy->dropped) {
        Log::Warning("Preference store " + lastGoodFile.string() + ": " + value + "; dropped it");
    }
    if (!aside.moved) {
        m_KeepUnreadableFile = true;
        Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem +
                   "); recovered the last good save from " + lastGoodFile.string() +
                   ", but the file could not be kept as " + aside.target.string() + " (" + aside.error +
                   ") and will not be saved over");
        return;
    }
    Log::Error("Preference store " + m_File.string() + " is unreadable (" + problem + "); kept it as " +
               aside.target.string() + " and recovered the last good save from " + lastGoodFile.string());
    m_Dirty = true;
    Save();
}

void PreferenceStore::Close() {
    m_File.clear();
    m_Values.clear();
    m_Dirty = false;
    m_KeepUnreadableFile = false;
    m_SaveFailing = false;
    m_LastGoodFailing = false;
}

// Null for a missing key and for a key of another type alike, which is how the getters fall back
// to their default in both cases. The pointer aims into m_Values and must not outlive a change to
// that entry.
template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    auto it = m_Values.find(key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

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

// Looks up by view first, so updating an existing key builds no key string. Assigning the variant
// may also change the key's type. The store turns dirty even when the new value equals the old.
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
    m_Dirty = true;
}

// Logs just the first failure of a run and returns false so that Save can return its result
// directly. `why` follows "Preferences not saved" unspaced, so it brings its own leading colon or
// space.
bool PreferenceStore::SaveFailed(const std::string& why) {
    if (!m_SaveFailing) Log::Error("Preferences not saved" + why);
    m_SaveFailing = true;
    return false;
}

// The two refusals come before the dirty check, so a closed or blocked store reports failure even
// with nothing pending.
bool PreferenceStore::Save() {
    if (!IsOpen()) {
        return SaveFailed(": no store file is open");
    }
    if (m_KeepUnreadableFile) {
        return SaveFailed(": " + m_File.string() + " is unreadable and could not be moved aside");
    }
    if (!m_Dirty) {
        return true;
    }
    const std::string content = EncodePreferences(m_Values);
    std::string error;
    // On failure m_Dirty stays set, so the next Save tries again, and the last-good copy still
    // holds the previous save because it is written second.
    if (!WriteFileAtomically(m_File, content, error)) {
        return SaveFailed(" to " + m_File.string() + ": " + error);
    }
    m_Dirty = false;
    m_SaveFailing = false;
    // The progress itself is saved; without the copy only a later recovery would miss it.
    if (WriteFileAtomically(LastGoodPath(), content, error)) {
        m_LastGoodFailing = false;
    } else if (!m_LastGoodFailing) {
        // m_Dirty is already false, so a failed copy is not retried by itself; it is next written
        // by a Save that has new changes.
        m_LastGoodFailing = true;
        Log::Warning("Preferences saved, but their last-good copy was not: " + error);
    }
    return true;
}

} // namespace Engine
