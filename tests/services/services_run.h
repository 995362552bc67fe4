#pragma once

#include "services/analytics/analytics_file.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"
#include "support/text_file.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

/// A run of the game with its save data started and the platform-services facade made for the
/// shipped channel (the demo implementation on this machine); analytics land in the run's temp
/// folder. The facade's diagnostics are on, so tests can assert its log lines.
class ServicesRun {
public:
    ServicesRun() {
        run.Start();
        Vanta::VantaSdk::LOG_MODE = true;
        sdk = Vanta::VantaSdk::Instance();
    }

    /// Every analytics line written so far, in order.
    std::vector<nlohmann::ordered_json> AnalyticsLines() const {
        std::vector<nlohmann::ordered_json> lines;
        const std::filesystem::path path = Vanta::AnalyticsFile::Path();
        if (!std::filesystem::exists(path)) return lines;
        std::istringstream text(ReadTextFile(path.string()));
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }
    /// The fields of the last event line, as recorded.
    nlohmann::ordered_json LastFields() const {
        const std::vector<nlohmann::ordered_json> lines = AnalyticsLines();
        return lines.empty() ? nlohmann::ordered_json() : lines.back()["fields"];
    }

    SaveRun run;
    Vanta::VantaSdk* sdk = nullptr;
};

} // namespace Testing
