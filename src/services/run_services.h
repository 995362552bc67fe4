#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Scrapfur {

/// What the run's services start with, from the command line.
struct ServiceSettings {
    /// The remote-configuration server (--remote-config); empty: the environment's, or none.
    std::optional<std::string> remoteConfig;
};

/// Starts the run's services, in this order: the save-key prefix "Scrapfur_" (before anything
/// reads the save data), the stores and tables, the remote configuration (its server, then the
/// fetch), the message bus, the pools (their templates load on later frames, so the content
/// must be registered by then) and the audio. Once per run, on the run's world: the run calls it
/// when it starts its own services, the launch scene after the platform login.
void StartServices(const ServiceSettings& settings);

/// The run's way back from a match to the home scene: the audio listener leaves the battle (it
/// rides on the player's fighter), "Home" loads and activates, then the pools are cleared.
/// The match controller and everything of the match went with the "Game" scene, and an asset
/// leaves the catalogue when its last reference goes, so nothing else is left to drop. `done`
/// runs after that, in the frame the scene activated; never when there is no scene "Home".
void ReturnToHomeScene(std::function<void()> done);

} // namespace Scrapfur
