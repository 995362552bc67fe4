#include "demo_ads_world.h"
#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "panel_checks.h"
#include "screens/common/popup_animation.h"
#include "screens/platform/demo_banner_ui.h"
#include "screens/platform/demo_inters_ui.h"
#include "screens/platform/demo_video_ui.h"
#include "services/game/sdk_extension.h"
#include "support/offscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace Engine;
using Scrapfur::DemoBannerUI;
using Scrapfur::DemoIntersUI;
using Scrapfur::DemoVideoUI;
using Scrapfur::SdkExtension;
using namespace PanelChecks;

namespace {

// The longest scene name the game asks a video for.
constexpr const char* kLongestScene = "RecommendRoleUI_GetRecommendRole";
constexpr SDL_Color kBackdrop{90, 140, 200, 255};

/// Draws the world's UI as a window of that size shows it; the picture goes to the test temp
/// folder for a look. Returns the view inside the output.
PixelRect Draw(DemoAdsWorld::Run& run, Offscreen& out, const std::string& name) {
    SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
    SDL_RenderClear(out.renderer);
    PixelRect view = Letterbox(out.surface->w, out.surface->h);
    SDL_Rect viewport{view.x, view.y, view.width, view.height};
    SDL_SetRenderDrawColor(out.renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a); // the game behind
    SDL_RenderFillRect(out.renderer, &viewport);
    UIDrawPass(run.world()).Draw(out.renderer, viewport);
    SDL_RenderFlush(out.renderer);
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
    EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();
    return view;
}

bool IsBackdrop(SDL_Color c) { return c.r == kBackdrop.r && c.g == kBackdrop.g && c.b == kBackdrop.b; }

} // namespace

// Each panel's parts stand clear of each other inside the 1280 × 720 view, and every word fits
// on its line, with the longest scene name the game uses.
TEST(DemoAdsPictures, ThePanelsPartsStayApartAndTheirWordsFit) {
    DemoAdsWorld::Run run;
    LogCapture log;
    SdkExtension::ShowAD(kLongestScene, nullptr);
    run.frames().StepSeconds(1.0); // the offer ribbon has slid in
    DemoVideoUI* video = run.ui()->GetBase<DemoVideoUI>();
    ASSERT_NE(video, nullptr);
    ExpectApart(video->transform(), {"header/imgTag", "header/txtScene", "header/countDown", "header/btnClose"});
    ExpectApart(video->transform(),
                {"video/imgCan", "video/imgFighter", "video/title", "video/txtSlogan", "video/ribbon"});
    ExpectTextsFit(video->transform());
    run.Click(video->btnClose.get());
    run.frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.05);
    ExpectApart(video->transform(),
                {"confirm/main/title", "confirm/main/txtMessage", "confirm/main/btnResume", "confirm/main/btnQuit"});
    ExpectTextsFit(video->transform());
    run.Click(video->btnResume.get());
    run.frames().StepSeconds(2.5);
    ASSERT_EQ(video->stage(), DemoVideoUI::Stage::Rewarded);
    ExpectApart(video->transform(), {"reward", "video/ribbon", "progress"});
    ExpectTextsFit(video->transform());

    Vanta::DemoSdkSettings::Set({});
    run.services.sdk->ShowInters("CoinAndDiamondUI", nullptr);
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
    run.frames().StepSeconds(2.0);
    DemoIntersUI* inters = run.ui()->GetBase<DemoIntersUI>();
    DemoBannerUI* banner = run.ui()->GetBase<DemoBannerUI>();
    ASSERT_NE(inters, nullptr);
    ASSERT_NE(banner, nullptr);
    ExpectApart(inters->transform(),
                {"main/title", "main/imgTag", "main/btnClose", "main/screen/imgCan", "main/screen/imgFighter",
                 "main/screen/txtProduct", "main/screen/txtSlogan", "main/screen/txtScene"});
    ExpectTextsFit(inters->transform());
    ExpectApart(banner->transform(), {"strip/imgTag", "strip/imgCan", "strip/txtLabel"});
    ExpectTextsFit(banner->transform());
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, ""), 0);
}

// The panels drawn as windows show them: the video covers the whole view at every size (nothing
// of the game shows through), the banner only its strip. The pictures are left in the test temp
// folder (demo_<panel>_<w>x<h>.png) for a look.
TEST(DemoAdsPictures, TheVideoCoversTheWholeViewAndTheBannerOnlyItsStrip) {
    struct Window {
        int width, height;
    };
    for (const Window window : {Window{1280, 720}, Window{1920, 1080}, Window{1280, 1024}}) {
        const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        Offscreen out(window.width, window.height);
        ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
        {
            DemoAdsWorld::Run run;
            LogCapture log;
            SdkExtension::ShowAD(kLongestScene, nullptr);
            run.frames().StepSeconds(1.2);
            PixelRect view = Draw(run, out, "demo_video_" + size + ".png");
            int seen = 0;
            for (int y = view.y; y < view.y + view.height; y += 7) {
                for (int x = view.x; x < view.x + view.width; x += 7) seen += IsBackdrop(out.At(x, y));
            }
            EXPECT_EQ(seen, 0) << size;
            EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0) << size;
            run.Click(run.ui()->GetBase<DemoVideoUI>()->btnClose.get());
            run.frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.05);
            Draw(run, out, "demo_video_question_" + size + ".png");
        }
        {
            DemoAdsWorld::Run run;
            SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
            run.frames().Step();
            PixelRect view = Draw(run, out, "demo_banner_" + size + ".png");
            const float scale = static_cast<float>(view.height) / 720.0f;
            const int middle = view.x + view.width / 2;
            EXPECT_FALSE(IsBackdrop(out.At(middle, view.y + view.height - static_cast<int>(30 * scale)))) << size;
            EXPECT_TRUE(IsBackdrop(out.At(middle, view.y + view.height - static_cast<int>(70 * scale)))) << size;
            EXPECT_TRUE(IsBackdrop(out.At(view.x + static_cast<int>(200 * scale), view.y + view.height - 10))) << size;
            run.services.sdk->ShowInters("ShopUI", nullptr);
            run.frames().StepSeconds(2.0);
            Draw(run, out, "demo_inters_" + size + ".png");
        }
    }
}

// The advertisements in a real window (skipped without a display: run it under Xvfb). The helper
// saves its 60th frame.
TEST(DemoAdsPictures, TheAdvertisementsOpenInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const char* show : {"video", "inters", "banner"}) {
        for (const char* size : {"1280x720", "1920x1080"}) {
            const std::string name = std::string("window_demo_") + show + "_" + size + ".png";
            const std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
            std::filesystem::remove(png);
            const std::string command = std::string(demo_ads_window_helper_PATH) + " --size " + size + " --show " +
                                        show + " --screenshot " + png.string() + " --frames 60 > /dev/null 2>&1";
            EXPECT_EQ(std::system(command.c_str()), 0) << name;
            EXPECT_TRUE(std::filesystem::exists(png)) << name;
        }
    }
}
