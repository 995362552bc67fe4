/*
 * Turns events and user properties into JSON objects and appends each as a line to a local file.
 * Both public append methods build the object and pass it to AppendLine, which resolves the path
 * on each call, so SetPath takes effect from the next line.
 */
#include "services/analytics/analytics_file.h"

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

namespace Vanta {

namespace {

struct RunState {
    std::filesystem::path path;
    std::set<std::filesystem::path> warned; // paths that failed and were reported
};

RunState& State() {
    static RunState state;
    // The static initialiser adds the hook once, on the first call; teardown then clears the
    // chosen path and the reported failures.
    [[maybe_unused]] static const bool registered =
        (Engine::World::AddTeardownHook([] { State() = RunState{}; }), true);
    return state;
}

void WarnOnce(const std::filesystem::path& path, std::string_view reason) {
    if (!State().warned.insert(path).second) return;
    Engine::Log::Warning(fmt::format("Analytics are not recorded: {} ({}); further events are dropped",
                                     path.empty() ? std::string("no data folder") : path.string(), reason));
}

int64_t NowMillis() {
    Engine::World* world = Engine::World::TryCurrent();
    // Without a current world there is no clock to ask, so the time is written as 0.
    return world ? world->timeSource().UtcMillis() : 0;
}

void AppendLine(nlohmann::ordered_json line) {
    const std::filesystem::path path = AnalyticsFile::Path();
    if (path.empty()) {
        WarnOnce(path, "the preference store is not open");
        return;
    }
    std::error_code ignored; // a folder that cannot be made shows as the open failing
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    // Cleared so that an old error isn't reported as the reason for this failure.
    errno = 0;
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced instead of throwing.
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        WarnOnce(path, errno != 0 ? std::strerror(errno) : "cannot be written");
        return;
    }
    // A successful write re-arms the warning, so a later failure on this path is reported again.
    State().warned.erase(path);
}

} // namespace

void AnalyticsFile::SetPath(std::filesystem::path path) { State().path = std::move(path); }

std::filesystem::path AnalyticsFile::Path() {
    if (!State().path.empty()) return State().path;
    const Engine::PreferenceStore& prefs = Engine::PreferenceStore::Current();
    if (!prefs.IsOpen()) return {};
    return prefs.FilePath().parent_path() / kFileName;
}

void AnalyticsFile::AppendEvent(std::string_view eventName, const KVItems& items, EventLevel level) {
    nlohmann::ordered_json line;
    line["time"] = NowMillis();
    line["type"] = "event";
    line["event"] = eventName;
    line["level"] = NameOf(level);
    line["fields"] = KVItemsExtension::ToTrackDictionaryData(items);
    AppendLine(std::move(line));
}

void AnalyticsFile::AppendUserProperty(const KVItems& items) {
    nlohmann::ordered_json line;
    line["time"] = NowMillis();
    line["type"] = "userProperty";
    line["fields"] = KVItemsExtension::ToTrackDictionaryData(items);
    AppendLine(std::move(line));
}

} // namespace Vanta
