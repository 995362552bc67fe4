#include "app/options.h"
#include "app/window_size.h"

#include <CLI/CLI.hpp>

namespace Scrapfur {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App app{"Scrapfur: a 2D arena shooter with cartoon animal fighters"};
    app.add_option("--data-dir", out.dataDir, "Folder of the save store");
    app.add_option("--seed", out.seed, "Seed of the random generator");
    app.add_option("--channel", out.channel, "Distribution channel");
    app.add_option("--remote-config", out.remoteConfig, "URL of the remote configuration (http or https)");
    app.add_flag("--headless", out.headless, "Run without a window and without sound");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen");
    app.add_flag("--autopilot", out.autopilot, "In the window, the player's fighter plays itself");
    app.add_option("--screenshot", out.screenshot, "Save the window to FILE after --frames frames and exit");
    app.add_option("--frames", out.frames, "Frames before the screenshot")->check(CLI::NonNegativeNumber);
    app.add_option("--match", out.match,
                   "Play matches headless: Single, Team, Blast, OuterSpace, CaptureFlag, Grenades, Biochemical");
    app.add_option("--matches", out.matches, "Number of matches to play")->check(CLI::PositiveNumber);
    app.add_option("--report", out.report, "Report format")->check(CLI::IsMember({"json"}));
    app.add_option("--quick-match", out.quickMatch, "Open the window straight into a match of MODE");
    app.add_option("--ads", out.ads, "What the demo channel's videos do")
        ->check(CLI::IsMember({"available", "unavailable", "fail"}));
    app.add_option("--ad-seconds", out.adSeconds, "Length of a demo video in seconds")->check(CLI::Range(0.0f, 600.0f));
    app.add_flag("--no-interstitials", out.noInterstitials, "The demo channel has no interstitial ready");
    app.add_option("--analytics", out.analytics, "File the analytics lines are appended to");
    app.add_option_function<std::string>(
           "--window",
           [&out](const std::string& size) {
               const auto [width, height] = *ParseWindowSize(size); // checked below, before this runs
               out.windowWidth = width;
               out.windowHeight = height;
           },
           "Window size in points, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](std::string& size) -> std::string {
                return ParseWindowSize(size) ? ""
                                             : "takes WIDTHxHEIGHT from 320x180 to 7680x4320, not \"" + size + "\"";
            },
            "WIDTHxHEIGHT"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}

} // namespace Scrapfur
