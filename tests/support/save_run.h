#pragma once

#include "data/save/table_source.h"
#include "engine/prefs/preference_format.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"
#include "support/time_zone.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Testing {

/// Milliseconds since the epoch of a UTC date and time.
std::int64_t UtcMillis(int year, unsigned month, unsigned day, int hour = 12, int minute = 0);

/// The tables of the asset catalogue with some replaced by the given texts; nullopt is a table
/// that cannot be read.
Scrapfur::TableSource ShippedTablesExcept(std::map<std::string, std::optional<std::string>> replaced);

/// Runs of the game over one save: the current preference store in a temp folder, the key
/// prefix "Scrapfur_", a TestWorld at a chosen wall-clock time, UTC as the local time zone.
class SaveRun {
public:
    explicit SaveRun(std::int64_t utcMillis = UtcMillis(2026, 3, 5));
    ~SaveRun();
    SaveRun(const SaveRun&) = delete;
    SaveRun& operator=(const SaveRun&) = delete;

    /// DataMgr::Init, as start-up does.
    void Start(const Scrapfur::TableSource& source = Scrapfur::LoadTableAsset);
    /// Ends this run (world and stores are dropped, the file is read again from disk) and starts
    /// the next one at `utcMillis`.
    void Restart(std::int64_t utcMillis, const Scrapfur::TableSource& source = Scrapfur::LoadTableAsset);

    TestWorld& world() { return *m_World; }
    /// What the store file holds, as the next run will read it.
    Engine::PreferenceMap OnDisk() const;
    std::set<std::string> KeysOnDisk() const;
    /// The stored text of a key on disk; empty when the key is absent or not a text.
    std::string TextOnDisk(const std::string& key) const;
    /// Writes a value into the store file before a start, as an earlier run (or damage) left it.
    void Store(const std::string& key, const std::string& text);
    void Store(const std::string& key, std::int32_t value);

private:
    ScopedTimeZone m_Zone{"UTC"};
    TempPrefs m_Prefs;
    std::unique_ptr<TestWorld> m_World;
};

} // namespace Testing
