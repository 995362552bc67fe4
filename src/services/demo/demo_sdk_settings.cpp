/*
 * Holds one process-wide settings value, which Set checks and replaces and which a world teardown
 * puts back to the defaults.
 */
#include "services/demo/demo_sdk_settings.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <cmath>

namespace Vanta {

namespace {

DemoSdkSettings& Settings() {
    static DemoSdkSettings settings;
    return settings;
}

} // namespace

const DemoSdkSettings& DemoSdkSettings::Current() { return Settings(); }

void DemoSdkSettings::Set(DemoSdkSettings settings) {
    // A static initialiser runs once, so repeated calls to Set add a single teardown hook.
    [[maybe_unused]] static const bool registered =
        (Engine::World::AddTeardownHook([] { Settings() = DemoSdkSettings{}; }), true);
    // The isfinite test also catches positive infinity, which the comparison with 0 would let
    // through.
    if (!std::isfinite(settings.videoSeconds) || settings.videoSeconds < 0.0f) {
        Engine::Log::Warning(
            fmt::format("Demo video length {} is not a length in seconds; using 0", settings.videoSeconds));
        settings.videoSeconds = 0.0f;
    }
    Settings() = settings;
}

} // namespace Vanta
