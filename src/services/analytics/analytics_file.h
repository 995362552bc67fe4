#pragma once

#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_enums.h"

#include <filesystem>
#include <string_view>

namespace Vanta {

/// Where the desktop keeps its analytics: a local file of JSON lines, one object per line,
/// appended as things happen; nothing leaves the machine.
///   {"time":<UTC ms>,"type":"event","event":"UI","level":"Level_10","fields":{...}}
///   {"time":<UTC ms>,"type":"userProperty","fields":{...}}
/// Fields are normalised with ToTrackDictionaryData. A file that cannot be written costs one
/// warning line (per path and run), not one per event.
class AnalyticsFile {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    AnalyticsFile() = delete;

    /// Writes to `path` for this run; an empty path returns to the default.
    static void SetPath(std::filesystem::path path);
    /// The file written now: the one named, else kFileName in the data folder (beside the
    /// preference store); empty when neither is known.
    static std::filesystem::path Path();

    static void AppendEvent(std::string_view eventName, const KVItems& items, EventLevel level);
    static void AppendUserProperty(const KVItems& items);
};

} // namespace Vanta
