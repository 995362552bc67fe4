/*
 * Declares the command line with CLI11 and writes the values straight into the caller's
 * AppOptions, so an option left out keeps its default there. Validators reject bad text before it
 * is converted, and one rule that spans two options, seed and match count, is checked after
 * parsing. Help, bad values and that last check all leave through the same catch, which yields an
 * exit code; an empty result means the program goes on.
 */
#include "app/options.h"
#include "app/window_size.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>

namespace Scrapfur {
namespace {

// Numbers are checked as the text the user typed, before CLI11 converts them: its conversion
// wraps "-1" to 2^64 - 1, saturates past 2^64 and reports ranges as doubles.
template <class N>
CLI::Validator WholeNumber(N min, N max) {
    return CLI::Validator(
        [min, max](std::string& text) -> std::string {
            // from_chars takes no leading spaces or plus sign, and no minus for an unsigned type.
            // It stops at the first character that does not fit, so "12x" is caught by `end` not
            // reaching the end of the text, and a number too large for N is caught by `error`.
            N value{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool whole = !text.empty() && error == std::errc() && end == text.data() + text.size();
            // An empty string tells CLI11 that the value is accepted; any other text is the error
            // message.
            if (whole && value >= min && value <= max) return {};
            return fmt::format("takes a whole number from {} to {}, not \"{}\"", min, max, text);
        },
        fmt::format("{} to {}", min, max));
}

// Looks only at whether the path is empty, not at whether the folder exists.
const CLI::Validator kFolder(
    [](std::string& text) -> std::string {
        return text.empty() ? "takes a folder, not an empty path (leave the option out for the usual folder)" : "";
    },
    "FOLDER");

} // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App app{"Scrapfur: a 2D arena shooter with cartoon animal fighters"};
    app.add_option("--data-dir", out.dataDir, "Folder of the save store")->check(kFolder);
    app.add_option("--assets-dir", out.assetsDir, "Folder of the game's assets (found beside the program otherwise)")
        ->check(kFolder);
    app.add_option("--seed", out.seed, "Seed of the random generator")
        ->check(WholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max()));
    app.add_option("--channel", out.channel, "Distribution channel");
    app.add_option("--remote-config", out.remoteConfig, "URL of the remote configuration (http or https)");
    app.add_flag("--headless", out.headless, "Run without a window and without sound");
    app.add_flag("--fullscreen", out.fullscreen, "Start in fullscreen");
    app.add_flag("--autopilot", out.autopilot, "In the window, the player's fighter plays itself");
    app.add_option("--screenshot", out.screenshot, "Save the window to FILE after --frames frames and exit");
    app.add_option("--frames", out.frames, "Frames before the screenshot")
        ->check(WholeNumber<int>(0, std::numeric_limits<int>::max()));
    app.add_option("--match", out.match,
                   "Play matches headless: Single, Team, Blast, OuterSpace, CaptureFlag, Grenades, Biochemical");
    // The minimum of 1 also matters to the seed check after parsing, which subtracts 1 from this
    // number.
    app.add_option("--matches", out.matches, "Number of matches to play")
        ->check(WholeNumber<int>(1, std::numeric_limits<int>::max()));
    app.add_option("--report", out.report, "Report format")->check(CLI::IsMember({"json"}));
    app.add_option("--difficulty", out.difficulty, "Bots in headless matches: easy, normal (the default) or hard");
    app.add_option("--replay", out.replay, "Play the replay FILE again (in the window, or headless with --headless)");
    app.add_option("--replay-dir", out.replayDir, "With --match: write one replay per match into DIR")->check(kFolder);
    app.add_option("--quick-match", out.quickMatch, "Open the window straight into a match of MODE");
    app.add_option("--ads", out.ads, "What the demo channel's videos do")
        ->check(CLI::IsMember({"available", "unavailable", "fail"}));
    app.add_option("--ad-seconds", out.adSeconds, "Length of a demo video in seconds")->check(CLI::Range(0.0f, 600.0f));
    app.add_flag("--no-interstitials", out.noInterstitials, "The demo channel has no interstitial ready");
    app.add_option("--analytics", out.analytics, "File the analytics lines are appended to");
    // One text fills two fields, hence a callback: "1280x720" sets the width to 1280 and the
    // height to 720. Without the option both stay 0.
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
        // Throws a ParseError for --help as well as for bad input, so both end in the catch below.
        app.parse(argc, argv);
        // Match i plays seed + i: the last one must still be a seed.
        if (out.seed && *out.seed > std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(out.matches - 1)) {
            // The condition subtracts from the maximum because seed + matches - 1 could itself
            // wrap round. With --matches 3 the largest seed allowed is the maximum minus 2, which
            // the third match (i = 2) then plays.
            throw CLI::ValidationError("--seed",
                                       fmt::format("{} with --matches {} runs past {} (match i plays seed + i)",
                                                   *out.seed, out.matches, std::numeric_limits<uint64_t>::max()));
        }
    } catch (const CLI::ParseError& e) {
        // Prints the help or the error and returns the matching code, 0 for help.
        return app.exit(e);
    }
    return std::nullopt;
}

} // namespace Scrapfur
