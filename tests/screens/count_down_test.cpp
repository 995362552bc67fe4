/*
 * Tests two count-downs: the rebirth digits in a window of the battle panel, and the panel that
 * counts 3, 2, 1, start before a match. The fixture starts a team match with one player, and the
 * tests move time on by stepping the scene. Samples are mostly taken half a second into a number,
 * away from the moment it changes. Besides the pictures, the tests follow sprite reference counts,
 * sounds, log entries and how often the completion callback runs.
 */
#include "battle_windows_scene.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "screens/battle/windows/count_down_ui.h"
#include "screens/battle/windows/count_down_window.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;

namespace {

class CountDownTest : public BattleWindowsScene::Scene {
protected:
    void SetUp() override {
        Start(GameModelType::Team);
        AddFighter("小熊", true, TeamType::Blue);
    }
    // Null while the start count-down is not open, which the tests use to see that it has closed.
    CountDownUI* Panel() { return ui()->GetBase<CountDownUI>(); }
    // Gives an empty key for a missing image or sprite, so a comparison fails instead of crashing.
    static std::string Shown(const Engine::Ref<Engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->key() : "";
    }
};

} // namespace

TEST_F(CountDownTest, TheRebirthCountDownShowsEachWholeSecondLeftAndThenGoes) {
    struct Case {
        float rebirthTime;
        std::vector<int> digits; // one a second
    };
    // A part of a second counts as a whole one.
    const Case cases[] = {{3.0f, {3, 2, 1}}, {2.5f, {3, 2, 1}}, {1.0f, {1}}, {4.2f, {5, 4, 3, 2, 1}}};
    CountDownWindow* window = Part<CountDownWindow>("UI/PlayUI/CountDownWindow");
    ASSERT_NE(window, nullptr);
    window->Init(Links());
    EXPECT_FALSE(window->objNormalModeDeadCountdown->activeSelf());
    // One window serves all cases in turn, so each also checks that a finished count can be
    // started again. For 2.5 the samples at 0.5, 1.5 and 2.5 s must read 3, 2, 1 with the display
    // still up, and at 3.1 s it must be gone: the time is rounded up to three full seconds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rebirthTime);
        window->ShowCountdownDeathWnd(c.rebirthTime);
        std::vector<int> seen;
        for (size_t second = 0; second < c.digits.size(); ++second) {
            StepSeconds(0.5);
            EXPECT_TRUE(window->objNormalModeDeadCountdown->activeSelf());
            seen.push_back(DigitOn(window->imgNormalModeDeadCountdown.get()));
            StepSeconds(0.5);
        }
        EXPECT_EQ(seen, c.digits);
        StepSeconds(0.1);
        EXPECT_FALSE(window->objNormalModeDeadCountdown->activeSelf());
    }
}

TEST_F(CountDownTest, TheDigitsShownAreTheWindowsOwnReferencesAndGoBackWithIt) {
    PlayUILinks links = Links();
    auto* window = Part<CountDownWindow>("UI/PlayUI/CountDownWindow");
    ASSERT_NE(window, nullptr);
    window->Init(links);
    // The baseline is taken after Init, so what the test's own links hold is already counted.
    // Index 1 is digit 2, as the digits start at 1.
    const int held = catalog().ReferenceCount(links.commonSprite[1].get());
    window->ShowCountdownDeathWnd(2);
    StepSeconds(0.5);
    EXPECT_EQ(DigitOn(window->imgNormalModeDeadCountdown.get()), 2);
    EXPECT_EQ(catalog().ReferenceCount(links.commonSprite[1].get()), held + 1);
    // 1.5 s into a count of two, digit 1 is on the image.
    StepSeconds(1.0); // now the 1: the 2 went back
    EXPECT_EQ(catalog().ReferenceCount(links.commonSprite[1].get()), held);
    Engine::GameObject::Destroy(window->gameObject());
    // Lets the destruction take effect before counting. The baseline was read for digit 2 but fits
    // digit 1 too, since Links loads both the same way.
    Step();
    EXPECT_EQ(catalog().ReferenceCount(links.commonSprite[0].get()), held);
}

TEST_F(CountDownTest, ANewRebirthCountDownReplacesTheOneRunning) {
    CountDownWindow* window = Part<CountDownWindow>("UI/PlayUI/CountDownWindow");
    ASSERT_NE(window, nullptr);
    window->Init(Links());
    window->ShowCountdownDeathWnd(3);
    StepSeconds(1.5);
    // The first count has 1.5 s left here and would end just as the second one should show its 1,
    // so a leftover run could disturb the samples below.
    window->ShowCountdownDeathWnd(2);
    StepSeconds(0.5);
    EXPECT_EQ(DigitOn(window->imgNormalModeDeadCountdown.get()), 2);
    StepSeconds(1.0);
    EXPECT_EQ(DigitOn(window->imgNormalModeDeadCountdown.get()), 1);
    StepSeconds(0.6);
    EXPECT_FALSE(window->objNormalModeDeadCountdown->activeSelf()); // the first one is not left running
}

TEST_F(CountDownTest, TheStartCountDownShowsThreeTwoOneStartWithItsSoundsAndCallsBackOnce) {
    Engine::LogCapture log;
    int done = 0;
    OpenStartCountDown([&] { ++done; });
    Step(2);
    CountDownUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), ui()->LayerRoot(VantaFramework::UILayer::Middle));
    ASSERT_EQ(panel->images.size(), 3u);

    std::vector<std::string> numbers;
    for (int second = 0; second < 4; ++second) {
        StepSeconds(0.5);
        // Checked in each round because a panel that closed early would leave `panel` dangling for
        // the reads that follow.
        ASSERT_EQ(Panel(), panel);
        numbers.push_back(Shown(panel->imgCount));
        EXPECT_EQ(Shown(panel->imgCountBG), numbers.back());
        StepSeconds(0.5);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"UIArt/BattleWindows/count_3", "UIArt/BattleWindows/count_2",
                                                 "UIArt/BattleWindows/count_1", "UIArt/BattleWindows/count_start"}));
    // Four seconds have passed; two more frames let the panel close and the callback run. The
    // further two seconds show that it is not called again.
    Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Panel(), nullptr);
    StepSeconds(2);
    EXPECT_EQ(done, 1);
    // A beep for each number and the start sound for the last.
    EXPECT_EQ(Heard(CountDownUI::kCountSfx), 3);
    EXPECT_EQ(Heard(CountDownUI::kStartSfx), 1);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Warning, ""), 0);
}

TEST_F(CountDownTest, TheNumberBurstsOutOfItselfEverySecond) {
    OpenStartCountDown(nullptr);
    Step(2);
    CountDownUI* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Engine::Transform* number = panel->imgCount->transform();
    // At 0.9 s the first number is almost spent, so it must be large and faint. 0.2 s later, at
    // 1.1 s, the next one has begun, and scale and alpha must have started over.
    StepSeconds(0.9);
    EXPECT_GT(number->localScale().x, 2.5f);
    EXPECT_LT(panel->imgCount->alpha(), 0.3f);
    StepSeconds(0.2); // the next number starts small and solid again
    EXPECT_LT(number->localScale().x, 1.5f);
    EXPECT_GT(panel->imgCount->alpha(), 0.7f);
    // The backdrop copy stays as it is.
    EXPECT_FLOAT_EQ(panel->imgCountBG->transform()->localScale().x, 1);
}

TEST_F(CountDownTest, AStartCountDownThatCannotBeShownStillStartsTheMatch) {
    // Puts a bare object without the CountDownUI component under the panel's key, so opening it
    // cannot succeed. It has to be registered before the open. The callback must still run exactly
    // once, or the match would never begin, and the failure must be logged.
    catalog().RegisterTemplate("UI/CountDownUI", [] { return GameObject::CreateUI("CountDownUI"); });
    Engine::LogCapture log;
    int done = 0;
    OpenStartCountDown([&] { ++done; });
    Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_GE(log.CountContaining(Engine::LogLevel::Error, "count-down"), 1);
}
