/*
 * Drives the leave window of a running Team match with real taps and a stepped clock: its opening
 * and closing animation, its two buttons, and its effect on the match. The fixture adds the player
 * and binds the window with Init, but leaves it hidden, so a test calls Show and steps time before
 * it taps. The link to home is observed through the returnedHome counter.
 */
#include "battle_windows_scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/battle/windows/return_window.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

namespace {

class ReturnWindowTest : public BattleWindowsScene::Scene {
protected:
    void SetUp() override {
        Start(GameModelType::Team);
        AddFighter("小熊", true, TeamType::Blue);
        window = Part<ReturnWindow>("UI/PlayUI/ReturnWindow");
        ASSERT_NE(window, nullptr);
        window->Init(Links());
    }
    ReturnWindow* window = nullptr;
};

} // namespace

TEST_F(ReturnWindowTest, ContinueClosesItOverTheMatchThatKeptRunning) {
    EXPECT_FALSE(window->IsShown());
    const float before = Engine::Time::time();
    window->Show();
    EXPECT_TRUE(window->IsShown());
    EXPECT_FLOAT_EQ(window->imgMask->alpha(), 0);
    EXPECT_FLOAT_EQ(window->main->localScale().x, 0);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(window->imgMask->alpha(), ReturnWindow::kMaskAlpha);
    EXPECT_FLOAT_EQ(window->main->localScale().x, 1);

    Tap(window->btnContinue.get());
    StepSeconds(0.2);
    EXPECT_TRUE(window->IsShown()); // still shrinking
    // The mask has finished fading by 0.2 s while the window still counts as shown; it is gone by
    // 0.2 + 0.15 = 0.35 s.
    EXPECT_FLOAT_EQ(window->imgMask->alpha(), 0);
    StepSeconds(0.15);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(returnedHome, 0);
    // Nothing paused the match meanwhile.
    EXPECT_EQ(match()->gameStatue, GameStatue::Running);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    // The steps add up to 0.4 + 0.2 + 0.15 = 0.75 s, so game time advanced at full speed while the
    // window was open.
    EXPECT_NEAR(Engine::Time::time() - before, 0.75f, 0.03f);

    // It opens again as it did the first time.
    window->Show();
    StepSeconds(0.4);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FLOAT_EQ(window->main->localScale().x, 1);
}

TEST_F(ReturnWindowTest, LeavingGoesHomeOnceHoweverOftenItIsPressed) {
    window->Show();
    StepSeconds(0.4);
    Tap(window->btnReturnHome.get());
    Step();
    Tap(window->btnReturnHome.get());
    Step();
    EXPECT_EQ(returnedHome, 1);
}

TEST_F(ReturnWindowTest, WhileHiddenItTakesNoTaps) {
    // The layer's canvas still covers the screen: a tap where the buttons would be reaches nothing.
    Tap(window->btnReturnHome.get());
    Step();
    EXPECT_EQ(returnedHome, 0);
}
