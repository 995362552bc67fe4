#include "app/window_app.h"
#include "content/content.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A Team quick match on SDL's dummy video driver and software renderer: it starts, draws a few
// frames, saves the screenshot and exits cleanly.
TEST(WindowAppTest, QuickMatchDrawsFramesAndSavesTheScreenshot) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    fs::path dir = fs::temp_directory_path() / ("scrapfur-window-app-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Scrapfur::AppOptions options;
    options.quickMatch = "Team";
    options.seed = 3;
    options.dataDir = dir.string();
    options.screenshot = (dir / "team.png").string();
    options.frames = 5;

    EXPECT_EQ(Scrapfur::RunWindowApp(options), 0);
    ASSERT_TRUE(fs::exists(dir / "team.png"));
    EXPECT_GT(fs::file_size(dir / "team.png"), 0u);
    fs::remove_all(dir);
}

// Plain `scrapfur` on the channel that logs in itself, its analytics in a file of the caller's:
// the launch scene comes up, reports the loading screen and draws it.
TEST(WindowAppTest, PlainStartDrawsTheLoadingScreenAndReportsIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    fs::path dir = fs::temp_directory_path() / ("scrapfur-window-launch-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Scrapfur::AppOptions options;
    options.seed = 3;
    options.dataDir = (dir / "data").string();
    options.channel = "IOSInland";
    options.analytics = (dir / "events.jsonl").string();
    options.screenshot = (dir / "loading.png").string();
    options.frames = 5;

    EXPECT_EQ(Scrapfur::RunWindowApp(options), 0);
    EXPECT_GT(fs::file_size(dir / "loading.png"), 0u);
    std::ifstream events(dir / "events.jsonl");
    std::string first;
    std::getline(events, first);
    EXPECT_NE(first.find(R"("fields":{"ui_Panel":"LoadingUI","ui_Action":"show","ui_From":"GameLunch"})"),
              std::string::npos)
        << first;
    EXPECT_FALSE(fs::exists(dir / "data" / "analytics.jsonl")); // the file named replaces the default
    fs::remove_all(dir);
}

TEST(WindowAppTest, UnknownChannelIsRefusedBeforeAnyWindow) {
    fs::path dir = fs::temp_directory_path() / ("scrapfur-window-channel-" + std::to_string(::getpid()));
    Scrapfur::AppOptions options;
    options.dataDir = dir.string();
    options.channel = "Atlantis";
    EXPECT_EQ(Scrapfur::RunWindowApp(options), 2);
    fs::remove_all(dir);
}

TEST(WindowAppTest, UnknownQuickMatchModeIsRefusedBeforeAnyWindow) {
    Scrapfur::AppOptions options;
    const char* argv[] = {"scrapfur", "--quick-match", "Tag"};
    ASSERT_FALSE(Scrapfur::ParseOptions(3, const_cast<char**>(argv), options));
    EXPECT_EQ(Scrapfur::RunWindowApp(options), 2);
}

} // namespace
