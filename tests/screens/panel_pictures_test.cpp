#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_system.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"
#include "screens_world.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Engine;

namespace {

/// A software renderer drawing into a surface of a window's size: no window, no video driver.
struct Offscreen {
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

/// The popup body's cream field (#fff4d8).
bool Cream(SDL_Color c) { return c.r > 245 && c.g > 232 && c.b > 200 && c.b < 232; }

/// The first and last cream pixel along a row (vertical false) or a column of the output.
std::pair<int, int> CreamSpan(const Offscreen& out, int at, bool vertical) {
    int first = -1, last = -1;
    const int length = vertical ? out.surface->h : out.surface->w;
    for (int i = 0; i < length; ++i) {
        if (!Cream(vertical ? out.At(at, i) : out.At(i, at))) continue;
        if (first < 0) first = i;
        last = i;
    }
    return {first, last};
}

} // namespace

// The message box, a tip and the news strip drawn as a window shows them, at the reference size,
// larger, and in windows of other shapes (the view keeps 16:9 with bars). The layout must only
// scale: the body stays centred and keeps its 640 × 400 shape. The pictures are left in the test
// temp folder (panels_<w>x<h>.png) for a look.
TEST(PanelPictures, TheMessageBoxScalesWithTheViewAndNeverStretches) {
    struct Case {
        int width, height;
    };
    const Case windows[] = {{1280, 720}, {1920, 1080}, {1280, 1024}, {1600, 900}, {1024, 768}};
    for (const Case& window : windows) {
        ScreensWorld::Run run;
        LogCapture log;
        run.ui()->ShowTipBox("网络连接失败，请稍后再试");
        run.ui()->ShowTips("金币不足,无法升级.");
        run.ui()->UpdateBroadcast();
        run.world.StepSeconds(0.01 + 15.0);
        run.ui()->UpdateBroadcast();
        run.world.StepSeconds(0.5);
        // The tip has gone by now: show one again for the picture.
        run.ui()->ShowTips("金币不足,无法升级.");
        run.world.StepSeconds(0.3);
        ASSERT_NE(run.ui()->GetBase<Scrapfur::TipBoxUI>(), nullptr);
        ASSERT_NE(run.ui()->GetBase<Scrapfur::TipsUI>(), nullptr);
        Transform* strip = run.ui()->LayerRoot(VantaFramework::UILayer::Tip)->Find("Obj_Broadcast");
        ASSERT_NE(strip, nullptr);
        strip->Find("txtTips")->gameObject()->GetComponent<Text>()->SetText(
            "恭 喜 玩 家 <color=yellow>小熊猫</color> 晋 升 为 <color=yellow>上士</color>");

        Offscreen out(window.width, window.height);
        ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
        SDL_RenderClear(out.renderer);
        PixelRect view = Letterbox(window.width, window.height);
        SDL_Rect viewport{view.x, view.y, view.width, view.height};
        SDL_SetRenderDrawColor(out.renderer, 90, 140, 200, 255); // stands in for the home screen
        SDL_RenderFillRect(out.renderer, &viewport);
        UIDrawPass(run.world.world()).Draw(out.renderer, viewport);
        SDL_RenderFlush(out.renderer);
        std::string name = "panels_" + std::to_string(window.width) + "x" + std::to_string(window.height) + ".png";
        std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
        EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();
        EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0) << name;

        const float scale = static_cast<float>(view.height) / 720.0f;
        EXPECT_NEAR(view.width / static_cast<float>(view.height), 16.0f / 9.0f, 0.01f) << name;
        // The field inside the frame: 640 × 400 less the rim and the field's edge (20 units a
        // side) and the lip (4), in screen pixels of the view's scale.
        auto [left, right] = CreamSpan(out, view.y + view.height / 2 + static_cast<int>(60 * scale), false);
        EXPECT_NEAR(static_cast<float>(right - left + 1), (640 - 40) * scale, 2) << name;
        EXPECT_NEAR((left + right) / 2.0f, view.x + view.width / 2.0f, 2) << name;
        auto [top, bottom] = CreamSpan(out, view.x + view.width / 2 - static_cast<int>(250 * scale), true);
        EXPECT_NEAR(static_cast<float>(bottom - top + 1), (400 - 40 - 4) * scale, 2) << name;
        EXPECT_NEAR((top + bottom) / 2.0f, view.y + view.height / 2.0f - 2 * scale, 3) << name;
    }
}

// The same panels in a real window (skipped without a display: run it under Xvfb). The helper
// saves its 120th frame.
TEST(PanelPictures, TheMessagePanelsOpenInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const char* size : {"1280x720", "1920x1080", "1280x1024"}) {
        std::filesystem::path png =
            std::filesystem::path(testing::TempDir()) / (std::string("window_") + size + ".png");
        std::filesystem::remove(png);
        std::string command = std::string(panel_window_helper_PATH) + " --size " + size + " --screenshot " +
                              png.string() + " --frames 120 > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << size;
        EXPECT_TRUE(std::filesystem::exists(png)) << size;
    }
}
