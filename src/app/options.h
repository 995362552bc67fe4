#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Scrapfur {

/// Everything the command line can say. Parsed once in main(); passed down, never read globally.
struct AppOptions {
    std::optional<std::string> dataDir;      // --data-dir: where the save store lives
    std::optional<std::string> assetsDir;    // --assets-dir: where the game's assets are
    std::optional<uint64_t> seed;            // --seed: makes matches repeatable
    std::string channel;                     // --channel: distribution channel name
    std::optional<std::string> remoteConfig; // --remote-config: URL of the remote settings
    bool headless = false;                   // --headless: no window, no sound
    bool fullscreen = false;                 // --fullscreen
    bool autopilot = false;                  // --autopilot: the player's fighter plays itself (demo, screenshots)
    std::optional<std::string> screenshot;   // --screenshot FILE
    int frames = 0;                          // --frames N: with --screenshot, frames before the shot
    std::optional<std::string> match;        // --match MODE (headless runner)
    int matches = 1;                         // --matches K
    std::string report = "json";             // --report json
    std::optional<std::string> quickMatch;   // --quick-match MODE (window straight into a match)
    std::string ads = "available";           // --ads: the demo channel's videos (available, unavailable, fail)
    std::optional<float> adSeconds;          // --ad-seconds: length of a demo video
    bool noInterstitials = false;            // --no-interstitials: the demo channel has none ready
    std::optional<std::string> analytics;    // --analytics FILE: where the analytics lines go
    std::string difficulty = "normal";       // --difficulty: the bots' strength in headless matches
    std::optional<std::string> replay;       // --replay FILE: play a recorded match again
    std::optional<std::string> replayDir;    // --replay-dir DIR: the headless runner writes a replay per match
    int windowWidth = 0;                     // --window WxH; 0: the reference size
    int windowHeight = 0;
};

/// Parses argv; on --help or an error prints the message and returns the exit code to use.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

} // namespace Scrapfur
