/*
 * Draws the battle windows of a live match scene through SDL's software renderer and saves the
 * results as PNG files. Each test calls Roster to start a match and fill its sides, builds window
 * parts by layout key, puts them into a state through their own calls, steps the clock and then
 * draws. Draw makes an Offscreen for one picture, paints a backdrop, runs the UI pass over it and
 * hands back the colour at the middle of the view. Roster has to come before anything that touches
 * world() or match(), because Start creates the scene there. The log capture opens before Roster,
 * so an error during setup fails the test too.
 */
#include "battle_windows_scene.h"
#include "engine/core/log.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_system.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/battle/windows/count_down_window.h"
#include "screens/battle/windows/return_window.h"
#include "screens/battle/windows/score_window.h"
#include "screens/battle/windows/tips_window.h"
#include "screens/battle/windows/zombie_mode_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Scrapfur;

namespace {

/// A software renderer drawing into a surface of a window's size: no window, no video driver.
struct Offscreen {
    // If the surface cannot be made the renderer stays null as well, so a caller needs to test
    // only `renderer` before drawing.
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    // The renderer draws into the surface, so it is destroyed before the memory it points at.
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    // RGBA32 puts the bytes in the order r, g, b, a on any byte order, so they can be read one by
    // one. Rows are `pitch` bytes apart: with a pitch of 5120, pixel (640, 360) starts at 360 *
    // 5120 + 640 * 4 = 1845760. The point must lie inside the surface; nothing here checks it.
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Its red of 96 and green of 150 lie well under the limits the leave window test sets (240 and
// 225), so bare backdrop cannot pass for the popup.
constexpr SDL_Color kArena{96, 150, 110, 255}; // stands in for the arena behind the windows

class BattleWindowsPictures : public BattleWindowsScene::Scene {
protected:
    /// The windows as they are now, in a window of `width` × `height`, saved as `name`.png in the
    /// test temp folder. The colour at the middle of the view, for a check.
    SDL_Color Draw(const std::string& name, int width, int height) {
        // The UI takes the new size before the pass runs, and keeps it after Draw returns; the
        // next Draw sets its own.
        Engine::UISystem::Of(world()).SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        Offscreen out(width, height);
        EXPECT_NE(out.renderer, nullptr) << SDL_GetError();
        // A failed EXPECT does not leave the function, and ASSERT cannot be used in one that
        // returns a value, hence the explicit way out with an all-zero colour.
        if (!out.renderer) return {};
        // Black goes over the whole surface and the arena colour over the letterboxed view alone,
        // so any bars beside the view stay black.
        SDL_SetRenderDrawColor(out.renderer, 0, 0, 0, 255);
        SDL_RenderClear(out.renderer);
        Engine::PixelRect view = Engine::Letterbox(width, height);
        SDL_Rect viewport{view.x, view.y, view.width, view.height};
        SDL_SetRenderDrawColor(out.renderer, kArena.r, kArena.g, kArena.b, 255);
        SDL_RenderFillRect(out.renderer, &viewport);
        Engine::UIDrawPass(world()).Draw(out.renderer, viewport);
        // SDL may queue render commands; the flush makes sure they have reached the surface before
        // its pixels are saved and read.
        SDL_RenderFlush(out.renderer);
        std::string file = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        std::filesystem::path png = std::filesystem::path(testing::TempDir()) / file;
        EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();
        // The view's own offset is added, so bars do not shift the sample: a view filling 1280 ×
        // 720 is read at (640, 360).
        return out.At(view.x + view.width / 2, view.y + view.height / 2);
    }
    /// Both window sizes we look at.
    void DrawBoth(const std::string& name) {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) Draw(name, w, h);
    }
    // The player takes roster slot 0. Biochemical gets three fighters, all Blue; the other modes
    // get four, with slots 0 and 1 Blue and 2 and 3 Red. Tests pick fighters by these indices, so
    // the order matters. The last argument is the avatar number.
    void Roster(GameModelType mode) {
        Start(mode);
        AddFighter("小熊猫", true, TeamType::Blue, 0);
        AddFighter("阿狸不哭", false, TeamType::Blue, 12);
        AddFighter("大灰狼来了", false, mode == GameModelType::Biochemical ? TeamType::Blue : TeamType::Red, 27);
        if (mode != GameModelType::Biochemical) AddFighter("吃瓜群众", false, TeamType::Red, 41);
    }
};

} // namespace

// Each window drawn as a match shows it, at the reference size and larger; the pictures are left
// in the test temp folder (battle_<state>_<w>x<h>.png) for a look. Nothing may log an error.
TEST_F(BattleWindowsPictures, TheScoreBarKillFeedAndStreakOfATeamMatch) {
    Engine::LogCapture log;
    Roster(GameModelType::Team);
    auto* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    auto* tips = Part<TipsWindow>("UI/PlayUI/TipsWindow");
    ASSERT_TRUE(bar && tips);
    bar->Init(Links());
    bar->UpdateScore(7, 4);
    // The kills are written straight into the score entry, so the message has to follow for a
    // listener to find the 3.
    match()->FindScore(match()->player.get())->kill = 3;
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    const auto& roles = match()->roleList;
    // Each notice pairs fighters of opposite teams, and the player is in the first.
    tips->Notification(roles[0].get(), roles[2].get());
    tips->Notification(roles[3].get(), roles[1].get());
    tips->Notification(roles[1].get(), roles[3].get());
    tips->VoiceBroadcast(VoiceBroadcastType::DoubleKill);
    StepSeconds(0.6);
    DrawBoth("battle_team");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

TEST_F(BattleWindowsPictures, TheBombClockAndTheRebirthCountDown) {
    Engine::LogCapture log;
    Roster(GameModelType::Blast);
    match()->player->blastTeamType = BlastTeamType::Dismantler;
    auto* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    auto* count = Part<CountDownWindow>("UI/PlayUI/CountDownWindow");
    ASSERT_TRUE(bar && count);
    bar->Init(Links());
    count->Init(Links());
    bar->UpdateBlastCountDown(37);
    count->ShowCountdownDeathWnd(3);
    // After 0.3 s the three-second count is still on its first digit, the 3.
    StepSeconds(0.3);
    DrawBoth("battle_blast");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

TEST_F(BattleWindowsPictures, TheZombieHeaderWarningAndReviveWindow) {
    Engine::LogCapture log;
    Roster(GameModelType::Biochemical);
    auto* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    ASSERT_NE(bar, nullptr);
    bar->Init(Links());
    bar->UpdateZombieModeCountDown(95);
    bar->ShowRoleDeadMask(match()->roleList[1].get());
    bar->ShowZombieWarning();
    StepSeconds(1.2);
    DrawBoth("battle_zombie_warning");
    // Built after the first pair of pictures, so the warning is drawn without the revive window
    // over it.
    auto* revive = Part<ZombieModeWindow>("UI/PlayUI/ZombieModeWindow");
    ASSERT_NE(revive, nullptr);
    revive->Init(Links());
    revive->ShowZombieModeDeadWindow();
    StepSeconds(1.5);
    DrawBoth("battle_zombie_revive");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

TEST_F(BattleWindowsPictures, TheFlagGoalGameOverAndLeaveWindow) {
    Engine::LogCapture log;
    Roster(GameModelType::CaptureFlag);
    auto* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    auto* tips = Part<TipsWindow>("UI/PlayUI/TipsWindow");
    ASSERT_TRUE(bar && tips);
    bar->Init(Links());
    bar->UpdateScore(1, 2);
    tips->ShowGameOverTip();
    StepSeconds(0.5);
    DrawBoth("battle_flag_gameover");
    auto* leave = Part<ReturnWindow>("UI/PlayUI/ReturnWindow");
    ASSERT_NE(leave, nullptr);
    leave->Init(Links());
    leave->Show();
    StepSeconds(0.5);
    // Called directly instead of through DrawBoth, which drops the colour this check needs.
    const SDL_Color middle = Draw("battle_leave", 1280, 720);
    Draw("battle_leave", 1920, 1080);
    // The popup's cream field covers the middle of the view.
    EXPECT_GT(middle.r, 240);
    EXPECT_GT(middle.g, 225);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

TEST_F(BattleWindowsPictures, TheStartCountDown) {
    Engine::LogCapture log;
    Roster(GameModelType::Single);
    auto* bar = Part<ScoreWindow>("UI/PlayUI/ScoreWindow");
    ASSERT_NE(bar, nullptr);
    bar->Init(Links());
    OpenStartCountDown(nullptr);
    // The count changes once a second: 0.35 s falls within the 3, and 3.0 s more makes 3.35 s,
    // within the fourth second, when the start picture shows and the panel is still open.
    StepSeconds(0.35);
    DrawBoth("battle_start_3");
    StepSeconds(3.0);
    DrawBoth("battle_start_go");
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}
