#pragma once

#include "services/sdk/vanta_enums.h"

#include <string>

namespace Vanta {

/// The configuration a build ships with. Channel ids, tokens and keys belong to the channel
/// adapters' own deployment settings; none is built in.
struct AppConfigAsset {
    AppChannel CHANNEL = AppChannel::Pella;
    std::string VERSION = "1.0.0";
    BuildType BUILD_TYPE = BuildType::Release;
    std::string BUILD_DATE_TIME = "230830";
};

/// The build's configuration record, read on demand. The channel can be chosen for one run
/// (the app's --channel option); the run's end restores the shipped record.
class AppConfig {
public:
    AppConfig() = delete;

    static const AppConfigAsset& Asset();
    static AppChannel CHANNEL() { return Asset().CHANNEL; }

    /// Chooses the channel for this run by member name ("Pella", "IOSInland") or number ("3").
    /// Anything else is refused with one error line listing the choices; the channel stays.
    /// Call it once the run's World exists, as the other command-line settings are applied.
    static bool SelectChannel(std::string name);
};

} // namespace Vanta
