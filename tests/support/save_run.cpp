/*
 * Plays successive game runs over one preference file, so a test can plant values, restart and
 * check what was saved. Writes go through the current store, while the disk readers decode the
 * file itself. The store and SaveKit are reached through static calls, so one SaveRun should live
 * at a time.
 */
#include "support/save_run.h"

#include "data/save/data_mgr.h"
#include "engine/prefs/preference_store.h"
#include "framework/persistence/save_kit.h"
#include "support/text_file.h"

#include <chrono>
#include <filesystem>
#include <utility>

namespace Testing {

std::int64_t UtcMillis(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
    // 2 January 1970 at 01:00 gives 86,400,000 + 3,600,000 = 90,000,000.
    return duration_cast<milliseconds>(date.time_since_epoch() + hours(hour) + minutes(minute)).count();
}

Scrapfur::TableSource ShippedTablesExcept(std::map<std::string, std::optional<std::string>> replaced) {
    return [replaced = std::move(replaced)](std::string_view key) -> std::optional<std::string> {
        auto it = replaced.find(std::string(key));
        // A key mapped to nullopt counts as found, so it does not fall back to the shipped table.
        return it == replaced.end() ? Scrapfur::LoadTableAsset(key) : it->second;
    };
}

SaveRun::SaveRun(std::int64_t utcMillis) : m_World(std::make_unique<TestWorld>(utcMillis)) {
    VantaFramework::SaveKit::Reset();
    VantaFramework::SaveKit::SetPrefix("Scrapfur_");
}

SaveRun::~SaveRun() {
    // m_Prefs is destroyed after this body, so the world goes while the store is still open.
    m_World.reset();
    VantaFramework::SaveKit::Reset();
}

void SaveRun::Start(const Scrapfur::TableSource& source) { Scrapfur::DataMgr::Init(source); }

void SaveRun::Restart(std::int64_t utcMillis, const Scrapfur::TableSource& source) {
    // Dropped first, as the assignment below would build the new world before destroying the old
    // one.
    m_World.reset();
    m_Prefs.Reopen();
    m_World = std::make_unique<TestWorld>(utcMillis);
    Start(source);
}

Engine::PreferenceMap SaveRun::OnDisk() const {
    // A missing file is simply an empty save here; ReadTextFile would report a test failure for
    // it.
    if (!std::filesystem::exists(m_Prefs.File())) return {};
    std::string error;
    std::optional<Engine::DecodedPreferences> decoded =
        Engine::DecodePreferences(ReadTextFile(m_Prefs.File().string()), error);
    return decoded ? std::move(decoded->values) : Engine::PreferenceMap{};
}

std::set<std::string> SaveRun::KeysOnDisk() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : OnDisk()) keys.insert(key);
    return keys;
}

std::string SaveRun::TextOnDisk(const std::string& key) const {
    const Engine::PreferenceMap values = OnDisk();
    auto it = values.find(key);
    if (it == values.end()) return {};
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

void SaveRun::Store(const std::string& key, const std::string& text) {
    Engine::PreferenceStore::Current().SetString(key, text);
    Engine::PreferenceStore::Current().Save();
}

void SaveRun::Store(const std::string& key, std::int32_t value) {
    Engine::PreferenceStore::Current().SetInt(key, value);
    Engine::PreferenceStore::Current().Save();
}

} // namespace Testing
