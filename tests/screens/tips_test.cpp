/*
 * Tests the short tip and the message box over time: when they appear, how they animate, how wide
 * they grow and when they go. Both are asked for through the UI manager and first load a template,
 * so a frame has to pass before the panel exists. The tip then closes by itself and lets no second
 * tip in meanwhile, while the box waits for its button. The last test runs both with game time
 * stopped.
 */
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"
#include "screens_world.h"

#include <gtest/gtest.h>

using namespace Engine;
using Scrapfur::TipBoxUI;
using Scrapfur::TipsUI;

namespace {

// The panels are looked up anew at each use, because they vanish in the middle of a test and a
// closed one has to read as null. TipText gives an empty string in that case.
class TipsTest : public ::testing::Test, protected ScreensWorld::Run {
protected:
    TipsUI* Tips() { return ui()->GetBase<TipsUI>(); }
    TipBoxUI* Box() { return ui()->GetBase<TipBoxUI>(); }
    std::string TipText() { return Tips() && Tips()->txtContent ? Tips()->txtContent->text() : ""; }
};

} // namespace

// Follows one tip along its life: flat when it arrives, full height after 0.2 s, already folding
// at 1.04 s and gone by 1.14 s.
TEST_F(TipsTest, ATipShowsItsMessageAndClosesItselfAfterAboutASecond) {
    LogCapture log;
    ui()->ShowTips("暂无广告");
    world.Step(); // the template arrives
    ASSERT_NE(Tips(), nullptr);
    EXPECT_EQ(TipText(), "暂无广告");
    EXPECT_EQ(Tips()->transform()->parent(), ui()->LayerRoot(VantaFramework::UILayer::Tip));
    // It unfolds from a flat strip.
    EXPECT_FLOAT_EQ(Tips()->main->localScale().y, 0);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Tips()->main->localScale().y, 1);

    world.StepSeconds(0.84); // 1.04 s after it showed
    ASSERT_NE(Tips(), nullptr);
    EXPECT_LT(Tips()->main->localScale().y, 1); // folding up
    world.StepSeconds(0.1);
    EXPECT_EQ(Tips(), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
}

// Tips are not queued. A second one is dropped both while the first is still loading and while it
// is on screen, and its text must not replace the first.
TEST_F(TipsTest, ASecondTipWhileOneShowsIsDroppedAndTheNextOneAfterItShows) {
    ui()->ShowTips("金币不足,无法升级.");
    ui()->ShowTips("钻石不足"); // still loading: dropped
    world.Step();
    EXPECT_EQ(TipText(), "金币不足,无法升级.");
    ui()->ShowTips("钻石不足"); // on screen: dropped
    world.StepSeconds(0.5);
    EXPECT_EQ(TipText(), "金币不足,无法升级.");
    world.StepSeconds(1.0);
    ASSERT_EQ(Tips(), nullptr);
    // No frame is stepped before the check, unlike for the first tip, which had to wait for its
    // template.
    ui()->ShowTips("保存成功"); // the template is cached: shown at once
    EXPECT_EQ(TipText(), "保存成功");
}

// Compares a message of one character with one of thirteen. The first tip must be gone before the
// second is asked for, or the second would be dropped and the same width measured twice.
TEST_F(TipsTest, TheTipPillFitsItsMessage) {
    ui()->ShowTips("好");
    world.Step(2);
    ASSERT_NE(Tips(), nullptr);
    float shortWidth = Tips()->main->gameObject()->rectTransform()->size().x;
    world.StepSeconds(1.5);
    ui()->ShowTips("恭喜获得新角色，快去试试吧");
    world.Step(2);
    ASSERT_NE(Tips(), nullptr);
    float longWidth = Tips()->main->gameObject()->rectTransform()->size().x;
    // The padding on both sides plus the words.
    EXPECT_GE(shortWidth, 88 + 20);
    EXPECT_GT(longWidth, shortWidth + 200);
}

TEST_F(TipsTest, TheMessageBoxPopsUpAndItsButtonClosesItBackwards) {
    ui()->ShowTipBox("网络连接失败，请稍后再试");
    world.Step();
    TipBoxUI* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtMessage->text(), "网络连接失败，请稍后再试");
    EXPECT_FLOAT_EQ(box->imgMask->alpha(), 0);
    EXPECT_FLOAT_EQ(box->main->localScale().x, 0);
    float widest = 0;
    // The largest scale is gathered frame by frame, because the overshoot lies between the start
    // at 0 and the end at 1 and neither end shows it.
    for (int i = 0; i < 20; ++i) {
        world.Step();
        widest = std::max(widest, box->main->localScale().x);
    }
    EXPECT_GT(widest, 1.02f); // the back ease overshoots
    EXPECT_FLOAT_EQ(box->main->localScale().x, 1);
    EXPECT_FLOAT_EQ(box->imgMask->alpha(), Scrapfur::PopupAnimation::kMaskAlpha);

    box->btnClose->onClick().Invoke();
    world.StepSeconds(0.2);
    // This also proves that the box pointer is still good for the two checks below. Once the box
    // has closed it must not be used again.
    ASSERT_EQ(Box(), box); // still shrinking
    EXPECT_LT(box->main->localScale().x, 1);
    EXPECT_LT(box->imgMask->alpha(), Scrapfur::PopupAnimation::kMaskAlpha);
    world.StepSeconds(0.12);
    EXPECT_EQ(Box(), nullptr);
}

// With the time scale at 0 scaled time stands still, so the animations and the tip's own timer
// have to run on unscaled time. If they did not, the box would stay at scale 0 and the tip would
// never leave.
TEST_F(TipsTest, PopupsAndTipsRunOverAPausedGame) {
    Time::SetTimeScale(0);
    ui()->ShowTipBox("暂停中");
    ui()->ShowTips("暂停中");
    world.StepSeconds(0.4);
    ASSERT_NE(Box(), nullptr);
    EXPECT_FLOAT_EQ(Box()->main->localScale().x, 1);
    Box()->btnClose->onClick().Invoke();
    world.StepSeconds(1.0);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Tips(), nullptr);
}
