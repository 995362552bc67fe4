// The short-video platform's panels: the record button over a battle with its share dialog, and
// the side-bar offer, played as a person plays them on the desktop's demo channel.
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "demo_ads_world.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/screen_recorder.h"
#include "framework/event/event_manager.h"
#include "framework/persistence/save_kit.h"
#include "screens/common/red_point_rules.h"
#include "screens/platform/douyin_record_ui.h"
#include "screens/platform/douyin_sidebar_ui.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"
#include "services/demo/demo_recording.h"
#include "services/demo/vanta_test_sdk.h"
#include "support/offscreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using Scrapfur::DataMgr;
using Scrapfur::DouyinRecordUI;
using Scrapfur::DouyinSidebarUI;
using VantaFramework::Korvo;
using VantaFramework::MessageName;

namespace {

// A null widget counts as not shown, so an expectation that something is hidden also holds when
// the pointer is empty.
bool Shown(const Engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
bool Shown(const Engine::GameObject* node) { return node && node->activeInHierarchy(); }

/// How a channel answers a share, and whether it can share at all.
class SharingSdk final : public Vanta::VantaTestSdk {
public:
    enum class Answer { Success, Fail, Cancel };
    bool CanRecord() override { return true; }
    bool StartRecord() override { return true; }
    bool StopRecord() override { return true; }
    bool CanShareRecord() override { return canShare; }
    // Answers through one of the three callbacks before it returns, so the dialog and the tip can
    // be checked right after the click on the share button. The last two arguments stay unnamed
    // because this channel has no use for them.
    void ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string&,
                     const std::vector<std::string>&) override {
        if (answer == Answer::Success) success();
        if (answer == Answer::Fail) fail("refused");
        if (answer == Answer::Cancel) cancel();
    }
    // Counts the calls instead of clearing anything, which lets a test see after which answers the
    // panel gives the clip up.
    void ClearRecord() override { ++cleared; }

    bool canShare = true;
    Answer answer = Answer::Success;
    int cleared = 0;
};

/// A platform with a side bar: whether the game was started from it and how going there ends.
class SidebarSdk final : public Vanta::VantaTestSdk {
public:
    bool IsSupportSidebar() override { return true; }
    bool IsEnterFromSidebar() override { return fromSidebar; }
    // Calls back before returning, like the share above. A refusal carries a reason, though the
    // test expects the panel's own text in the tip.
    void NavigateToSidebar(Callback success, FailCallback fail) override {
        if (reaches) success();
        else fail("not now");
    }
    // Read anew at each query, so a test can change it between two openings of the panel while the
    // same channel stays installed.
    bool fromSidebar = false;
    bool reaches = true;
};

class ShortVideoTest : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    ShortVideoTest() : screen(320, 180) {
        Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        // The current settings are copied, one field is changed and the whole is set again, so the
        // other demo settings keep their values.
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
    }
    /// A screen as the window gives one: every frame drawn is offered to the recorder.
    void GiveScreen() {
        // The recorder is installed in the world first, then fed from the render phase. The
        // handler keeps this fixture and its screen by reference, so frames may be stepped only
        // while the fixture lives.
        Engine::ScreenRecorder::Install(world());
        world().AddPhaseHandler(Engine::FramePhase::Render, [this] {
            Engine::ScreenRecorder::AfterDraw(world(), screen.renderer, {0, 0, 320, 180});
        });
    }
    template <class T>
    T* Opened() {
        // Runs 0.4 seconds of frames after opening, so that clicks meet a panel that has had time
        // to appear. The result is null when no such panel is open, hence the assertions in the
        // callers.
        ui()->Open<T>();
        frames().StepSeconds(0.4);
        return ui()->GetBase<T>();
    }
    std::string Tip() {
        auto* tips = ui()->GetBase<Scrapfur::TipsUI>();
        // No open tip and a tip without text both read as an empty string.
        return tips ? tips->txtContent->text() : "";
    }
    std::string TipBox() {
        auto* box = ui()->GetBase<Scrapfur::TipBoxUI>();
        return box ? box->txtMessage->text() : "";
    }
    template <class Sdk>
    Sdk* Install() {
        auto sdk = std::make_unique<Sdk>();
        // The plain pointer is taken before the move hands ownership to the services. It lets a
        // test steer the channel and holds good as long as that channel stays installed.
        Sdk* raw = sdk.get();
        services.sdk->InstallSdk(std::move(sdk));
        return raw;
    }

    Offscreen screen;
};

} // namespace

TEST_F(ShortVideoTest, TheRecordButtonShowsOnlyWhereThePlatformCanRecord) {
    DouyinRecordUI* panel = Opened<DouyinRecordUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->btnRecord.get())) << "the demo channel records only where there is a screen";
    ui()->Close<DouyinRecordUI>();
    // One frame lets the close take effect. The next opening then builds on the screen given in
    // between, and the pointer is fetched again instead of reusing the old one.
    frames().Step();
    GiveScreen();
    panel = Opened<DouyinRecordUI>();
    EXPECT_TRUE(Shown(panel->btnRecord.get()));
    EXPECT_FALSE(Shown(panel->imgStopRecord.get()));
    EXPECT_FALSE(Shown(panel->shareDialog.get()));
}

TEST_F(ShortVideoTest, ARecordedClipIsSharedIntoTheDataFolderAndThePlayerIsToldWhere) {
    GiveScreen();
    DouyinRecordUI* panel = Opened<DouyinRecordUI>();
    ASSERT_NE(panel, nullptr);
    Click(panel->btnRecord.get());
    EXPECT_TRUE(panel->isRecording);
    EXPECT_TRUE(Shown(panel->imgStopRecord.get()));
    // The label shows whole seconds, so 4.2 reads as 00:04. The extra 0.2 keeps the check away
    // from the moment the number changes.
    frames().StepSeconds(4.2);
    EXPECT_EQ(panel->txtMessage->text(), "00:04");
    // The same button starts and stops the recording; what a press does depends on isRecording.
    Click(panel->btnRecord.get());
    EXPECT_FALSE(panel->isRecording);
    EXPECT_FALSE(Shown(panel->imgStopRecord.get()));
    frames().StepSeconds(0.4);
    ASSERT_TRUE(Shown(panel->shareDialog.get()));
    Click(panel->btnShare.get());
    frames().StepSeconds(0.4);
    EXPECT_FALSE(Shown(panel->shareDialog.get()));
    EXPECT_EQ(Tip(), DouyinRecordUI::kShareSucceeded);
    const std::string told = TipBox();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the prefix. What follows the prefix is the path of the clip.
    ASSERT_EQ(told.rfind(Scrapfur::kRecordSavedMessage, 0), 0u) << told;
    const std::filesystem::path clip = told.substr(std::string(Scrapfur::kRecordSavedMessage).size());
    EXPECT_EQ(clip.parent_path(), Vanta::DemoRecording::Folder());
    EXPECT_TRUE(std::filesystem::exists(clip)) << clip;
    // A shared clip is used up: the channel has nothing left to share.
    EXPECT_FALSE(services.sdk->CanShareRecord());
}

TEST_F(ShortVideoTest, TheShareDialogEndsWithTheChannelsAnswer) {
    struct Case {
        SharingSdk::Answer answer;
        const char* tip;
        int cleared;
    };
    // Only a successful share clears the recording. A refused or cancelled one leaves it alone, so
    // the count stays 0.
    const Case cases[] = {{SharingSdk::Answer::Success, DouyinRecordUI::kShareSucceeded, 1},
                          {SharingSdk::Answer::Fail, DouyinRecordUI::kShareFailed, 0},
                          {SharingSdk::Answer::Cancel, DouyinRecordUI::kShareCancelled, 0}};
    SharingSdk* sdk = Install<SharingSdk>();
    DouyinRecordUI* panel = Opened<DouyinRecordUI>();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        sdk->answer = c.answer;
        // One channel serves all the cases, so without this reset the 1 from the successful share
        // would still be there when the refused one expects 0.
        sdk->cleared = 0;
        Click(panel->btnRecord.get());
        Click(panel->btnRecord.get());
        frames().StepSeconds(0.4);
        ASSERT_TRUE(Shown(panel->shareDialog.get()));
        Click(panel->btnShare.get());
        EXPECT_FALSE(Shown(panel->shareDialog.get()));
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(sdk->cleared, c.cleared);
        // Without this wait the next case could read the old tip, and the check after the loop
        // expects no tip at all.
        frames().StepSeconds(2); // the tip folds away
    }
    // Cancelling the dialog shares nothing.
    Click(panel->btnRecord.get());
    Click(panel->btnRecord.get());
    frames().StepSeconds(0.4);
    Click(panel->btnCancel.get());
    EXPECT_FALSE(Shown(panel->shareDialog.get()));
    EXPECT_EQ(Tip(), "");
}

TEST_F(ShortVideoTest, StoppingWhereTheClipCannotBeSharedShowsNoDialog) {
    SharingSdk* sdk = Install<SharingSdk>();
    // Recording still starts and stops here; refusing to share is the single difference from the
    // cases above, so it alone must keep the dialog away.
    sdk->canShare = false;
    DouyinRecordUI* panel = Opened<DouyinRecordUI>();
    ASSERT_NE(panel, nullptr);
    Click(panel->btnRecord.get());
    Click(panel->btnRecord.get());
    frames().StepSeconds(0.4);
    EXPECT_FALSE(Shown(panel->shareDialog.get()));
    EXPECT_FALSE(Shown(panel->imgStopRecord.get()));
}

TEST_F(ShortVideoTest, ClosingThePanelWhileRecordingStopsAndThrowsTheRecordingAway) {
    GiveScreen();
    DouyinRecordUI* panel = Opened<DouyinRecordUI>();
    ASSERT_NE(panel, nullptr);
    Click(panel->btnRecord.get());
    frames().StepSeconds(1);
    Click(panel->btnClose.get());
    frames().Step();
    EXPECT_EQ(ui()->GetBase<DouyinRecordUI>(), nullptr);
    // The recorder belongs to the world and not to the panel, so it can still be asked once the
    // panel is gone.
    EXPECT_FALSE(Engine::ScreenRecorder::Find(world())->recording());
    EXPECT_FALSE(services.sdk->CanShareRecord());
    EXPECT_EQ(services.sdk->GetRecordDuration(), 0.0f);
}

TEST_F(ShortVideoTest, TheSidebarPanelShowsTheOneStepLeft) {
    struct Case {
        bool fromSidebar, rewarded;
        bool go, reward, finished;
    };
    // A paid reward outranks the way the game was started: with both flags set the panel shows the
    // finished text, not the reward button.
    const Case cases[] = {{false, false, true, false, false},
                          {true, false, false, true, false},
                          {false, true, false, false, true},
                          {true, true, false, false, true}};
    SidebarSdk* sdk = Install<SidebarSdk>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from the side bar " << c.fromSidebar << ", rewarded " << c.rewarded);
        sdk->fromSidebar = c.fromSidebar;
        // The flag is saved before the panel opens, so each opening starts from the state of its
        // own case.
        VantaFramework::SaveKit::SetInt(Scrapfur::RedPointRules::kSidebarRewardKey, c.rewarded ? 1 : 0);
        DouyinSidebarUI* panel = Opened<DouyinSidebarUI>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel->btnSidebar.get()), c.go);
        EXPECT_EQ(Shown(panel->btnGetReward.get()), c.reward);
        EXPECT_EQ(Shown(panel->txtFinish.get()), c.finished);
        ui()->Close<DouyinSidebarUI>();
        frames().Step();
    }
}

TEST_F(ShortVideoTest, TheSidebarRewardIsPaidOnceEvenForAQuickSecondPress) {
    SidebarSdk* sdk = Install<SidebarSdk>();
    sdk->fromSidebar = true;
    ui()->InitEffect();
    int redPoints = 0, coins = 0;
    Korvo::Event()->Register(MessageName::UpdateSidebarRedpoint,
                             VantaFramework::Listener([&](const VantaFramework::MessageData*) { ++redPoints; }));
    Korvo::Event()->Register(MessageName::UpdateCoin,
                             VantaFramework::Listener([&](const VantaFramework::MessageData*) { ++coins; }));
    DataMgr::resources().SetCoin(50);
    DouyinSidebarUI* panel = Opened<DouyinSidebarUI>();
    ASSERT_NE(panel, nullptr);
    // The spot is taken once, before the first press. The second press lands on the same point
    // even though the popup has begun to shrink.
    Engine::Vector2 at = Middle(panel->btnGetReward.get());
    ClickAt(at);
    ClickAt(at); // while the popup shrinks
    // 50 coins plus one reward of 100; a second payment would give 250.
    EXPECT_EQ(DataMgr::resources().Coin(), 150);
    // The key is written out here instead of using the constant, so renaming the constant's value,
    // which would lose the saved state, fails the test.
    EXPECT_EQ(VantaFramework::SaveKit::GetInt("SidebarReward", 0), 1) << "the key has no save prefix";
    EXPECT_EQ(redPoints, 1);
    // Long enough for the coins to land and the popup to close. The wallet already held 150 before
    // this wait; the message to the counter comes later.
    frames().StepSeconds(2.5);
    EXPECT_EQ(coins, 1) << "the counter moves when the coins land";
    EXPECT_EQ(ui()->GetBase<DouyinSidebarUI>(), nullptr);
    EXPECT_FALSE(Scrapfur::RedPointRules::Sidebar());

    // The channel still says the game came from the side bar, so the finished text can come only
    // from the saved reward.
    panel = Opened<DouyinSidebarUI>();
    EXPECT_TRUE(Shown(panel->txtFinish.get()));
    EXPECT_FALSE(Shown(panel->btnGetReward.get()));
}

TEST_F(ShortVideoTest, GoingToTheSidebarClosesThePanelOrTipsWhyNot) {
    SidebarSdk* sdk = Install<SidebarSdk>();
    sdk->reaches = false;
    DouyinSidebarUI* panel = Opened<DouyinSidebarUI>();
    ASSERT_NE(panel, nullptr);
    Click(panel->btnSidebar.get());
    EXPECT_EQ(Tip(), DouyinSidebarUI::kNavigateFailed);
    EXPECT_NE(ui()->GetBase<DouyinSidebarUI>(), nullptr);
    sdk->reaches = true;
    // The refused attempt left the panel open, so the same pointer serves for the second try.
    Click(panel->btnSidebar.get());
    frames().StepSeconds(0.5);
    EXPECT_EQ(ui()->GetBase<DouyinSidebarUI>(), nullptr);
}
