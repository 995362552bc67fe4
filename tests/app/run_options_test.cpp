// The command line's per-run settings: the demo channel's advertisements, the analytics file and
// the window size, as parsed and as applied to a run.
#include "app/options.h"
#include "app/run_options.h"
#include "app/window_size.h"
#include "services/analytics/analytics_file.h"
#include "services/channel/app_config.h"
#include "services/demo/demo_sdk_settings.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Scrapfur::AppOptions;

/// Parses the arguments after the program's name; the exit code when they are refused.
std::optional<int> Parse(std::vector<std::string> args, AppOptions& out) {
    // The name goes in before any pointer is taken: inserting later could move the strings and
    // leave the entries of argv dangling.
    args.insert(args.begin(), "scrapfur");
    std::vector<char*> argv;
    // data() gives writable, null-terminated text, as a char** needs. The pointers hold while args
    // is neither resized nor destroyed, which is long enough for the one call below.
    for (std::string& a : args) argv.push_back(a.data());
    return Scrapfur::ParseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

// The range is pinned at both ends: 320x180 and 7680x4320 pass, while 319x180 is one pixel too
// narrow. The other refused texts break the form instead: a missing number, a wrong separator, a
// sign, a third part, a fraction, nothing at all.
TEST(RunOptions, WindowSizesAreWholeNumbersWithinTheirRange) {
    const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
        {"1920x1080", std::pair{1920, 1080}},
        {"320x180", std::pair{320, 180}},
        {"7680x4320", std::pair{7680, 4320}},
        {"319x180", std::nullopt},
        {"1920x", std::nullopt},
        {"x1080", std::nullopt},
        {"1920*1080", std::nullopt},
        {"-1280x720", std::nullopt},
        {"1280x720x3", std::nullopt},
        {"1280.5x720", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Scrapfur::ParseWindowSize(text), expected) << text;

    // A result of nullopt means that the arguments were accepted; an exit code would stand there
    // otherwise.
    AppOptions options;
    EXPECT_EQ(Parse({"--window", "1920x1080"}, options), std::nullopt);
    EXPECT_EQ(options.windowWidth, 1920);
    EXPECT_EQ(options.windowHeight, 1080);
    // A fresh object, so that the 0 below shows a refused size was not stored, rather than being
    // compared with the 1920 from above.
    AppOptions refused;
    EXPECT_NE(Parse({"--window", "big"}, refused), std::nullopt);
    EXPECT_EQ(refused.windowWidth, 0);
}

TEST(RunOptions, TheDemoAdvertisementsAndTheAnalyticsFileGoToTheRun) {
    struct Case {
        std::vector<std::string> args;
        Vanta::DemoVideoMode video;
        float seconds;
        bool interstitials;
    };
    // The empty row pins the defaults: video available, 3 seconds, interstitials on. The second
    // row changes one setting and expects the other two to keep those defaults; the third changes
    // the three together.
    const Case cases[] = {
        {{}, Vanta::DemoVideoMode::Available, 3.0f, true},
        {{"--ads", "unavailable"}, Vanta::DemoVideoMode::Unavailable, 3.0f, true},
        {{"--ads", "fail", "--ad-seconds", "0.5", "--no-interstitials"}, Vanta::DemoVideoMode::AlwaysFail, 0.5f, false},
    };
    for (const Case& c : cases) {
        Testing::TestWorld world; // the settings are the run's
        AppOptions options;
        // Parsing fills the options; the SDK settings are read after ApplyRunOptions, so a row
        // fails here if its arguments never got that far.
        ASSERT_EQ(Parse(c.args, options), std::nullopt);
        ASSERT_TRUE(Scrapfur::ApplyRunOptions(options));
        const Vanta::DemoSdkSettings& demo = Vanta::DemoSdkSettings::Current();
        EXPECT_EQ(demo.video, c.video);
        EXPECT_FLOAT_EQ(demo.videoSeconds, c.seconds);
        EXPECT_EQ(demo.interstitials, c.interstitials);
    }
    AppOptions refused;
    EXPECT_NE(Parse({"--ads", "sometimes"}, refused), std::nullopt);

    Testing::TestWorld world;
    AppOptions options;
    // Both values are read back from the services and not from options, which covers the step from
    // the parsed text to the run.
    ASSERT_EQ(Parse({"--analytics", "/tmp/scrapfur-events.jsonl", "--channel", "Test"}, options), std::nullopt);
    ASSERT_TRUE(Scrapfur::ApplyRunOptions(options));
    EXPECT_EQ(Vanta::AnalyticsFile::Path(), "/tmp/scrapfur-events.jsonl");
    EXPECT_EQ(Vanta::AppConfig::CHANNEL(), Vanta::AppChannel::Test);
}

TEST(RunOptions, AChannelThatDoesNotExistIsRefusedAndTheChannelStays) {
    Testing::TestWorld world;
    AppOptions options;
    // Set directly, past the parser, so the refusal comes from ApplyRunOptions itself. Pella below
    // is the channel expected when nothing has been applied.
    options.channel = "Atlantis";
    EXPECT_FALSE(Scrapfur::ApplyRunOptions(options));
    EXPECT_EQ(Vanta::AppConfig::CHANNEL(), Vanta::AppChannel::Pella);
}

} // namespace
