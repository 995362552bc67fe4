/*
 * Renders the talent tree and the rank strip to PNG files, so their look can be checked by eye
 * while the tests themselves check that the panels open, the pictures are written and no errors
 * are logged. The fixture tests prepare the save first, open the panel, let frames pass for its
 * animations, then draw the UI offscreen at two sizes. The last test shares none of that state: it
 * starts a separate helper program per panel and size and judges it by exit status and by the
 * screenshot it leaves.
 */
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_system.h"
#include "framework/core/korvo.h"
#include "screens/progression/intensify_ui.h"
#include "screens/progression/rank_ui.h"
#include "screens/screens.h"
#include "support/offscreen.h"
#include "support/save_run.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Scrapfur;

namespace {

class ProgressionPictures : public ::testing::Test {
protected:
    ProgressionPictures() {
        run.Start();
        // The run has to be started first, because the assets and the screens are registered in
        // the world it provides.
        Content::RegisterAll(Engine::AssetCatalog::Of(run.world().world()));
        RegisterScreens(run.world().world());
    }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }
    /// The screen as a window shows it, saved as `name`_<w>x<h>.png in the test temp folder.
    void Draw(const std::string& name, int width, int height) {
        Engine::World& world = run.world().world();
        // The size is set before the two frames are stepped, so the panel can settle at the new
        // size before it is drawn. Without those frames the second size could be drawn with the
        // layout of the first.
        Engine::UISystem::Of(world).SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        run.world().Step(2);
        Offscreen out(width, height);
        ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
        // The whole surface is cleared to black first, so whatever the letterboxed view leaves
        // uncovered comes out as black bars.
        SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
        SDL_RenderClear(out.renderer);
        Engine::PixelRect view = Engine::Letterbox(width, height);
        SDL_Rect viewport{view.x, view.y, view.width, view.height};
        Engine::UIDrawPass(world).Draw(out.renderer, viewport);
        SDL_RenderFlush(out.renderer);
        std::string file = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        std::filesystem::path png = std::filesystem::path(testing::TempDir()) / file;
        EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();
    }
    void DrawBoth(const std::string& name) {
        // A failed ASSERT inside Draw returns from Draw alone, so the other size is still tried.
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) Draw(name, w, h);
    }

    Testing::SaveRun run;
};

} // namespace

// The talent tree part way up, with a node's description pressed open, then the unlock question.
TEST_F(ProgressionPictures, TheTalentTree) {
    Engine::LogCapture log;
    SaveTalent& talent = DataMgr::talent();
    talent.AddTalent(12);
    for (int id : {1, 2, 3, 4, 6}) talent.UnlockTalent(id);
    ui()->Open<IntensifyUI>();
    // The links of unlocked nodes fill in over several frames, so the tree needs time to finish
    // before its picture is taken.
    run.world().Step(80);
    IntensifyUI* panel = ui()->GetBase<IntensifyUI>();
    ASSERT_NE(panel, nullptr);
    // Talent ids count from 1 and icons from 0, so talent 9 is icons[8].
    panel->ShowDesc(9, panel->icons[8]->position());
    DrawBoth("talents");
    panel->HideTip();
    panel->OnClickTalent(9);
    run.world().StepSeconds(0.4);
    DrawBoth("talents_ask");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

// The rank strip at rank 5: two awards collected, two waiting, the rest out of reach.
TEST_F(ProgressionPictures, TheRankStrip) {
    Engine::LogCapture log;
    DataMgr::militaryRank().SetExp(40);
    // These go straight to the save, before the panel exists, so no tip or coin flight ends up in
    // the picture.
    DataMgr::militaryRank().ReceiveMilitaryRankAward(2);
    DataMgr::militaryRank().ReceiveMilitaryRankAward(3);
    ui()->Open<RankUI>();
    run.world().Step(3);
    ASSERT_NE(ui()->GetBase<RankUI>(), nullptr);
    // The strip opens scrolled to the player's progress; going back to 0 brings the first ranks,
    // with their collected and waiting awards, into the picture.
    ui()->GetBase<RankUI>()->scrollRect->SetHorizontalNormalizedPosition(0);
    DrawBoth("ranks");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

// Both panels in a real window at two sizes (skipped without a display).
TEST(ProgressionWindow, TheTalentTreeAndTheRankStripOpenInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const char* panel : {"IntensifyUI", "RankUI"}) {
        for (const char* size : {"1280x720", "1920x1080"}) {
            const std::string name = std::string("window_") + panel + "_" + size + ".png";
            std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
            // A picture left by an earlier run would satisfy the exists check below even if the
            // helper wrote nothing.
            std::filesystem::remove(png);
            std::string command = std::string(progression_window_helper_PATH) + " --panel " + panel + " --size " +
                                  size + " --screenshot " + png.string() + " --frames 90 > /dev/null 2>&1";
            // The helper's output is discarded, so a non-zero status is the only sign of its
            // failure; the picture's name in the message tells which panel and size it was.
            EXPECT_EQ(std::system(command.c_str()), 0) << name;
            EXPECT_TRUE(std::filesystem::exists(png)) << name;
        }
    }
}
