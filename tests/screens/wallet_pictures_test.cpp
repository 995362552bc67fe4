/*
 * Lays out the player card, the wallet and the settings in an offscreen run, checks by their boxes
 * that named parts stay apart and texts fit, and leaves PNG files to look at. One test builds a
 * new run for each picture size, opens the panels in turn and sends them through the same drawing
 * routine. Measuring happens only at the reference size, while both sizes are drawn. The other
 * test starts the helper program in a real window and judges it by its exit code and by the
 * screenshot it leaves.
 */
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "demo_ads_world.h"
#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "panel_checks.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/obj_player_info.h"
#include "screens/progression/setting_ui.h"
#include "support/offscreen.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Engine;
using namespace PanelChecks;
using Scrapfur::CoinAndDiamondUI;
using Scrapfur::DataMgr;
using Scrapfur::SettingUI;

namespace {

/// A run with a player card at the top-left of the view, as the home screen places it, and a
/// long name and large balances so the card is seen at its fullest.
struct CardRun : DemoAdsWorld::Run {
    // Fills the save before the card is loaded, so the card comes up with these values and needs
    // no update message. The name has twelve characters, the most the nickname rule lets through.
    CardRun() {
        Scrapfur::Content::RegisterAll(AssetCatalog::Of(world()));
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        // The popups ask for an interstitial when they show, and it would stand over them in the
        // pictures.
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
        DataMgr::resources().SetCoin(1234567);
        DataMgr::resources().SetDiamond(98765);
        DataMgr::userInfo().userName.SetValue("一二三四五六七八九十甲乙");
        DataMgr::militaryRank().SetExp(2400);
        VantaFramework::Korvo::Asset()->LoadTemplateAsync("UI/UIItem/Obj_PlayerInfo",
                                                          ui()->LayerRoot(VantaFramework::UILayer::Bottom),
                                                          [this](GameObject* go) { card = go; });
        // The template is handed over through the callback, so the run has to step before the card
        // can be used; the test asserts that it arrived.
        frames().Step(2);
    }
    GameObject* card = nullptr;
};

// Clears the surface to black, fills only the letterboxed view and draws the UI over that, so bars
// outside the view stay black. A failed ASSERT here leaves only this function; the calling test
// goes on.
void Draw(CardRun& run, int width, int height, const std::string& name) {
    Offscreen out(width, height);
    ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
    SDL_RenderClear(out.renderer);
    PixelRect view = Letterbox(width, height);
    SDL_Rect viewport{view.x, view.y, view.width, view.height};
    SDL_SetRenderDrawColor(out.renderer, 90, 140, 200, 255); // stands in for the home screen
    SDL_RenderFillRect(out.renderer, &viewport);
    UIDrawPass(run.world()).Draw(out.renderer, viewport);
    // SDL may still hold the draw commands in a batch; they have to reach the surface before it is
    // read and saved.
    SDL_RenderFlush(out.renderer);
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
    EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();
}

} // namespace

// The card, both wallet pages and the settings: their parts apart inside the view, every word on
// its line, drawn at the reference size and larger (wallet_<what>_<w>x<h>.png in the test temp
// folder, for a look).
TEST(WalletPictures, TheCardTheWalletAndTheSettingsLayOutCleanly) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // Drawing sizes the view to the window: the checks measure in the reference view.
        const bool check = width == 1280;
        // Each size gets its own run, so the view sized by one round's drawing does not carry over
        // into the next.
        CardRun run;
        LogCapture log;
        ASSERT_NE(run.card, nullptr);
        if (check)
            ExpectApart(run.card->transform(), {"headFrame", "txtName", "imgRankIcon", "txtRankLv", "txtRank", "expBar",
                                                "btnCoin", "btnDiamond", "btnSetting"});
        if (check) ExpectTextsFit(run.card->transform());
        Draw(run, width, height, "wallet_card_" + size + ".png");

        run.ui()->Open<CoinAndDiamondUI>();
        // The extra tenth of a second carries the run past the end of the popup animation, so the
        // boxes are measured at rest.
        run.frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        CoinAndDiamondUI* wallet = run.ui()->GetBase<CoinAndDiamondUI>();
        ASSERT_NE(wallet, nullptr);
        for (auto page : {CoinAndDiamondUI::Page::Coin, CoinAndDiamondUI::Page::Diamond}) {
            wallet->OpenPage(page);
            run.frames().Step();
            // For the coin page the paths become main/page1/btnReceiveCoin and
            // main/page1/btnCalcel1, for the diamond page main/page2/btnReceiveDiamond and
            // main/page2/btnCalcel2.
            const std::string p = page == CoinAndDiamondUI::Page::Coin ? "page1" : "page2";
            const std::string receive = page == CoinAndDiamondUI::Page::Coin ? "btnReceiveCoin" : "btnReceiveDiamond";
            const std::string cancel = page == CoinAndDiamondUI::Page::Coin ? "btnCalcel1" : "btnCalcel2";
            if (check)
                ExpectApart(wallet->transform(),
                            {"main/title", "main/" + p + "/imgPack", "main/" + p + "/txtOffer",
                             "main/" + p + "/" + receive, "main/" + p + "/" + cancel, "main/btnClose"});
            if (check) ExpectTextsFit(wallet->transform());
            Draw(run, width, height, "wallet_" + p + "_" + size + ".png");
        }
        // The wallet takes its leave during the wait after the settings open, so it is gone before
        // they are measured and drawn.
        wallet->Close();

        run.ui()->Open<SettingUI>();
        run.frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        SettingUI* settings = run.ui()->GetBase<SettingUI>();
        ASSERT_NE(settings, nullptr);
        if (check)
            ExpectApart(settings->transform(),
                        {"main/title", "main/rowMusic", "main/rowAudio", "main/txtNameLabel", "main/nameBox",
                         "main/btnRandomName", "main/txtHint", "main/btnSaveName", "main/btnClose"});
        if (check) ExpectTextsFit(settings->transform());
        Draw(run, width, height, "wallet_settings_" + size + ".png");
        EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0) << size;
    }
}

// The same panels in a real window (skipped without a display: run it under Xvfb).
TEST(WalletPictures, TheCardTheWalletAndTheSettingsOpenInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const char* show : {"wallet", "diamond", "settings"}) {
        for (const char* size : {"1280x720", "1920x1080"}) {
            const std::string name = std::string("wallet_window_") + show + "_" + size + ".png";
            const std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
            // A picture left by an earlier run would satisfy the exists check below even if the
            // helper wrote nothing.
            std::filesystem::remove(png);
            // The helper reads its arguments as flag and value pairs, so each flag here is
            // followed by exactly one value. Its output is discarded; only the exit code and the
            // file tell how it went.
            const std::string command = std::string(wallet_window_helper_PATH) + " --size " + size + " --show " + show +
                                        " --screenshot " + png.string() + " --frames 90 > /dev/null 2>&1";
            // The helper exits with 2 when it rejects its arguments and with 1 when no window
            // opens, so either case fails here.
            EXPECT_EQ(std::system(command.c_str()), 0) << name;
            EXPECT_TRUE(std::filesystem::exists(png)) << name;
        }
    }
}
