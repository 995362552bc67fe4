#include "app/window_app.h"
#include "content/content.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

TEST(WindowAppTest, UnknownQuickMatchModeIsRefusedBeforeAnyWindow) {
    Scrapfur::AppOptions options;
    options.quickMatch = "Tag";
    EXPECT_EQ(Scrapfur::RunWindowApp(options), 2);
}

} // namespace
