// The on-screen controls driven by pointers through the event system, as fingers and the mouse
// drive them, alone and together with the keyboard.
#include "app/input/desktop_input.h"
#include "battle/weapon/gun.h"
#include "battle_panel_scene.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/screen_recorder.h"
#include "screens/battle/operator_window.h"
#include "services/channel/app_config.h"
#include "services/demo/vanta_test_sdk.h"
#include "services/sdk/vanta_sdk.h"
#include "support/offscreen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Scrapfur;
using Engine::Vector2;
using VantaFramework::MessageName;

namespace {

// Only the type and the scancode are filled in. The rest stays zero, so the event never counts as
// a key repeat. The tests hand it straight to DesktopInput::HandleEvent without going through
// SDL's queue.
SDL_Event Key(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    return e;
}

// Shortcuts to the controls under test. They reach through the panel, so they work only while it
// is open; a test that needs a position after closing it must read it beforehand.
class OperatorWindowTest : public BattlePanelScene::Scene {
protected:
    OperatorWindow* window() { return panel->m_OperatorWindow.get(); }
    // The knob is read in layout units relative to its parent, while Base below is a world
    // position that compares directly with a pointer's pixels. The two agree in scale only when
    // the screen has the reference size.
    Vector2 Knob() { return window()->imgDirPoint->gameObject()->rectTransform()->anchoredPosition(); }
    Vector2 Base() { return window()->imgDirBg->transform()->position().xy(); }
    Vector2 FireButton() { return Middle(window()->imgShoot.get()); }
};

/// A drag from a press on the stick's touch area: where the knob goes and which way the player walks.
struct StickCase {
    const char* name;
    Vector2 drag; // screen pixels from the press
    Vector2 knob; // layout units from the base's centre
    float walk;
};

} // namespace

// Each case is a whole press, drag and release, and the release must bring back the idle colour,
// the centred knob and the resting base. That lets the next case start from the same state.
TEST_F(OperatorWindowTest, TheStickSteersOnlyBySideItsKnobStaysInTheRingAndReleasingStops) {
    Start();
    Role* player = AddPlayer();
    const Vector2 resting = Base();
    const Vector2 press{220, 240};
    // The expected knob is the drag cut to a length of 85: (-200, 0) becomes (-85, 0), while (30,
    // 40) has length 50 and passes unchanged. The walk takes just the side, so (30, 40) gives a
    // full 1 and not 0.6. A drag with x = 0 beyond the dead zone counts as right.
    const StickCase cases[] = {
        {"a drag shorter than the dead zone steers nothing", {6, 0}, {0, 0}, 0},
        {"far left: the knob stops at the ring", {-200, 0}, {-85, 0}, -1},
        {"right and a little up, inside the ring", {30, 40}, {30, 40}, 1},
        {"straight up has no sideways part and steers right", {0, 150}, {0, 85}, 1},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Press(0, press);
        EXPECT_NEAR(Vector2::Distance(Base(), press), 0, 0.01f) << "the base jumps under the finger";
        EXPECT_EQ(window()->imgDirPoint->color(), OperatorWindow::kKnobHeld);
        // The drag is measured from the press point, which is also where the base now stands, so
        // the offset and the knob's distance from the base's centre are the same vector.
        Drag(0, press + c.drag);
        EXPECT_NEAR(Knob().x, c.knob.x, 0.01f);
        EXPECT_NEAR(Knob().y, c.knob.y, 0.01f);
        EXPECT_EQ(player->moveDir, Vector2(c.walk, 0));
        Release(0, press + c.drag);
        EXPECT_EQ(player->moveDir, Vector2::zero());
        EXPECT_EQ(Knob(), Vector2::zero());
        EXPECT_EQ(window()->imgDirPoint->color(), OperatorWindow::kKnobIdle);
        EXPECT_NEAR(Vector2::Distance(Base(), resting), 0, 0.01f);
    }
}

TEST_F(OperatorWindowTest, OnATallScreenTheBaseLandsUnderTheFingerWhileTheKnobCountsRawPixels) {
    // Twice the 1280 x 720 layout in both directions, so one layout unit covers two pixels. The
    // base's position is divided by this ratio, (400, 300) to (200, 150), but the knob's offset is
    // not.
    Start(GameModelType::Team, {2560, 1440});
    AddPlayer();
    EXPECT_FLOAT_EQ(window()->_radio, 2);
    // Pointer 3 is the first to touch here: the stick follows whichever pointer pressed it and
    // does not depend on the number 0.
    Press(3, {400, 300});
    EXPECT_EQ(window()->imgDirBg->transform()->localPosition().xy(), Vector2(200, 150));
    EXPECT_NEAR(Vector2::Distance(Base(), {400, 300}), 0, 0.01f);
    Drag(3, {460, 300});
    EXPECT_EQ(Knob(), Vector2(60, 0)) << "60 pixels move the knob 60 layout units";
    // This tells the two possible readings apart: 100 pixels exceed the limit of 85 and are cut,
    // whereas 50 units would have stayed inside the ring and left the knob at 50.
    Drag(3, {500, 300});
    EXPECT_EQ(Knob(), Vector2(85, 0)) << "the limit compares the 100 pixels, not 50 units";
    Release(3, {500, 300});
}

// Three pointers are down at once, and each release must affect just the control its own pointer
// holds. Pointer 0 owns the stick, 1 owns fire and 2 owns nothing, although it lies on the touch
// area.
TEST_F(OperatorWindowTest, OneFingerWalksWhileAnotherFires) {
    Start();
    Role* player = AddPlayer();
    // The position and the rounds are taken before any press, so the checks after half a second
    // compare with an untouched fighter.
    const float x0 = player->transform()->position().x;
    const int rounds = player->gun->curAmmoCount();
    Press(0, {220, 240});
    Drag(0, {120, 240});
    Press(1, FireButton());
    EXPECT_TRUE(player->uiInputShoot);
    // A second finger landing on the touch area does not take the stick over.
    Press(2, {300, 300});
    // The extra finger pulls right while the owner holds left. Had it taken over, the direction
    // would turn to 1.
    Drag(2, {400, 300});
    EXPECT_EQ(player->moveDir, Vector2(-1, 0));
    StepSeconds(0.5);
    EXPECT_LT(player->transform()->position().x, x0 - 0.5f);
    EXPECT_LT(player->gun->curAmmoCount(), rounds);

    Release(1, FireButton());
    EXPECT_FALSE(player->uiInputShoot);
    EXPECT_EQ(player->moveDir, Vector2(-1, 0)) << "letting go of fire leaves the walk alone";
    // Lifting the finger that never owned the stick must not stop the walk; only pointer 0's
    // release below does.
    Release(2, {400, 300});
    EXPECT_EQ(player->moveDir, Vector2(-1, 0));
    Release(0, {120, 240});
    EXPECT_EQ(player->moveDir, Vector2::zero());
}

// Fire is checked in both orders of release, because a control that simply cleared the flag on any
// release would pass one order and fail the other.
TEST_F(OperatorWindowTest, AKeyAndAFingerOnTheSameControlGoDownWithTheFirstAndUpWithTheLast) {
    Start();
    Role* player = AddPlayer();
    DesktopInput input(controls());

    // The key goes down first and up first, leaving the finger as the last holder. The next block
    // swaps the two roles.
    input.HandleEvent(Key(SDL_SCANCODE_J, true));
    Press(0, FireButton());
    input.HandleEvent(Key(SDL_SCANCODE_J, false));
    EXPECT_TRUE(player->uiInputShoot) << "the finger still holds fire";
    Release(0, FireButton());
    EXPECT_FALSE(player->uiInputShoot);

    Press(0, FireButton());
    input.HandleEvent(Key(SDL_SCANCODE_J, true));
    Release(0, FireButton());
    EXPECT_TRUE(player->uiInputShoot) << "the key still holds fire";
    input.HandleEvent(Key(SDL_SCANCODE_J, false));
    EXPECT_FALSE(player->uiInputShoot);

    // Steering cannot be shared like fire, since the two hands may disagree. The later one wins,
    // and when it lets go the direction of the hand still down returns without a new key event.
    input.HandleEvent(Key(SDL_SCANCODE_D, true));
    EXPECT_EQ(player->moveDir, Vector2(1, 0));
    Press(1, {220, 240});
    Drag(1, {120, 240});
    EXPECT_EQ(player->moveDir, Vector2(-1, 0)) << "the latest hand steers";
    Release(1, {120, 240});
    EXPECT_EQ(player->moveDir, Vector2(1, 0)) << "back to the key still held";
    input.HandleEvent(Key(SDL_SCANCODE_D, false));
    EXPECT_EQ(player->moveDir, Vector2::zero());
}

TEST_F(OperatorWindowTest, ControlsHeldAsTheMatchEndsAndThePanelClosesAreLetGoWithoutReachingTheGoneFighter) {
    Start();
    Role* player = AddPlayer();
    // Read now, because the button no longer exists when the finger is lifted after the panel has
    // closed.
    const Vector2 fire = FireButton();
    Press(0, {220, 240});
    Drag(0, {120, 240});
    Press(1, fire);
    ASSERT_TRUE(player->uiInputShoot);

    // The match ends and goes with its scene while both fingers are still down, then the panel
    // closes.
    match()->gameStatue = GameStatue::End;
    Step();
    // The fighter goes before the panel, with a frame after each step, so closing the panel has to
    // let go of both holds with no fighter left to tell.
    Engine::GameObject::Destroy(player->gameObject());
    Step();
    VantaFramework::Korvo::UI()->CloseAll();
    Step();
    // These releases arrive for controls that are already gone and must pass without effect.
    Release(1, fire);
    Release(0, {120, 240});

    // The next match's fighter answers the keyboard at once: nothing is left holding fire.
    match()->gameStatue = GameStatue::Running;
    Role* next = AddPlayer(2);
    // The new fighter is connected to the controls here. A fire hold left over from the old match
    // would make the J press below a second hold instead of the first, and the first is the one
    // that starts shooting.
    controls().SetPlayer(next);
    DesktopInput input(controls());
    input.HandleEvent(Key(SDL_SCANCODE_J, true));
    EXPECT_TRUE(next->uiInputShoot);
    input.HandleEvent(Key(SDL_SCANCODE_A, true));
    EXPECT_EQ(next->moveDir, Vector2(-1, 0));
}

// The button's pop is tied to the jump itself: in the Start status the press is refused, so
// neither the velocity nor the scale may change.
TEST_F(OperatorWindowTest, JumpWorksInEveryStatusButTheStartAndPopsOnlyWhenItReachesTheFighter) {
    Start();
    Role* player = AddPlayer();
    Engine::Image* jump = window()->imgJump.get();
    struct Case {
        GameStatue statue;
        bool jumps;
    };
    for (const Case c :
         {Case{GameStatue::Start, false}, Case{GameStatue::Running, true}, Case{GameStatue::End, true}}) {
        SCOPED_TRACE(static_cast<int>(c.statue));
        match()->gameStatue = c.statue;
        Press(0, Middle(jump));
        Release(0, Middle(jump));
        // Checked before any frame runs, so the press has to set the upward velocity at once;
        // later frames would let gravity change it.
        EXPECT_EQ(player->rigid->velocity().y > 0, c.jumps);
        // The pop is sampled in its middle, at 0.05 s, and again at 0.3 s, when the scale must be
        // back at 1.
        StepSeconds(0.05);
        EXPECT_EQ(jump->transform()->localScale().x > 1.02f, c.jumps);
        StepSeconds(0.25);
        EXPECT_NEAR(jump->transform()->localScale().x, 1, 0.001f) << "back to its size";
        // Without the wait the next case could begin in the air, where the velocity would no
        // longer tell whether its own press made the fighter jump.
        StepSeconds(1.5); // land
    }
}

TEST_F(OperatorWindowTest, TheCountersFollowTheGunsAndTheFightersMessages) {
    Start();
    Role* player = AddPlayer();
    const int magazine = player->gun->Ammo();
    // Keeps low above zero, since a count of 0 means an empty gun and takes the hiding path
    // instead of the red one.
    ASSERT_GE(magazine, 10);
    // For a magazine of 25, 30 % is 7.5, rounded up to 8, less one gives 7: a count of 7 turns red
    // and 8 stays white. For an exact 30 %, subtracting one after rounding keeps the boundary
    // itself white.
    const int low = static_cast<int>(std::ceil(magazine * 0.3f)) - 1; // the largest count under 30 %
    struct Case {
        const char* name;
        MessageName message;
        int value;
        bool shown;
        std::string text;
        bool red;
    };
    // The order matters, as each row starts from what the one before left. The red set by the low
    // count lasts through -1, -5 and 0, and the "∞" stays in the hidden text at 0, until
    // ReloadDone writes a new count and the white colour.
    const Case cases[] = {
        {"a full magazine", MessageName::UpdateAmmoCount, magazine, true, std::to_string(magazine), false},
        {"the first count at 30 % stays white", MessageName::UpdateAmmoCount, low + 1, true, std::to_string(low + 1),
         false},
        {"under 30 % turns red", MessageName::UpdateAmmoCount, low, true, std::to_string(low), true},
        {"unlimited keeps the colour", MessageName::UpdateAmmoCount, -1, true, "∞", true},
        {"below -1 is ignored", MessageName::UpdateAmmoCount, -5, true, "∞", true},
        {"empty hides it for the reload", MessageName::UpdateAmmoCount, 0, false, "∞", true},
        {"the reload's end shows the count in white", MessageName::ReloadDone, magazine, true, std::to_string(magazine),
         false},
    };
    Engine::Text* ammo = window()->txtBulletCount.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Send(c.message, c.value);
        EXPECT_EQ(Shown(ammo), c.shown);
        EXPECT_EQ(ammo->text(), c.text);
        EXPECT_EQ(ammo->color() == OperatorWindow::kLowAmmoColor, c.red);
    }
    Engine::Text* grenades = window()->txtGrenadeCount.get();
    EXPECT_EQ(grenades->text(), "1") << "the activation told the count";
    Send(MessageName::UpdateGrenadeCount, 2);
    EXPECT_TRUE(Shown(grenades));
    EXPECT_EQ(grenades->text(), "2");
}

// The press alone must not hide the count: if the fighter refuses, no ReloadDone would follow to
// bring it back.
TEST_F(OperatorWindowTest, TheAmmoCountHidesOnlyWhenAReloadReallyStarts) {
    Start();
    Role* player = AddPlayer();
    Engine::Text* ammo = window()->txtBulletCount.get();
    Engine::Image* reload = window()->imgReload.get();
    ASSERT_TRUE(Shown(ammo)) << "the activation's weapon reset told the rounds";
    player->isOutControl = true; // dizzy: the fighter refuses
    Press(0, Middle(reload));
    Release(0, Middle(reload));
    EXPECT_TRUE(Shown(ammo));
    player->isOutControl = false;
    Press(0, Middle(reload));
    Release(0, Middle(reload));
    EXPECT_FALSE(Shown(ammo));
    // The keyboard's reload answers on the same counter.
    Send(MessageName::ReloadDone, 12);
    // The counter was shown again by the message above, so hiding it now can come only from this
    // call, which skips the button.
    controls().OnReloadDown();
    EXPECT_FALSE(Shown(ammo));
}

// Both messages would show the count in another mode, as the counters test does with a running
// gun; here they must leave it hidden.
TEST_F(OperatorWindowTest, TheGrenadesModeShowsNoRoundsForTheGunNobodyCarries) {
    Start(GameModelType::Grenades);
    AddPlayer();
    Send(MessageName::ReloadDone, 15);
    Send(MessageName::UpdateAmmoCount, 14);
    EXPECT_FALSE(Shown(window()->txtBulletCount.get()));
    EXPECT_TRUE(Shown(window()->txtGrenadeCount.get()));
}

TEST_F(OperatorWindowTest, TheFillsRunForTheirTimeAndASecondThrowRestartsTheGrenadeFill) {
    Start();
    AddPlayer();
    Engine::Image* reload = window()->imgReloadFill.get();
    EXPECT_FALSE(Shown(reload));
    // A one-second fill: half full at 0.5 s, then hidden at 1.06 s, a little past the end so that
    // the frame step does not decide the result.
    panel->PlayReloadAni(1.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(reload));
    EXPECT_NEAR(reload->fillAmount(), 0.5f, 0.03f);
    StepSeconds(0.56);
    EXPECT_FALSE(Shown(reload));

    Engine::Image* grenade = window()->imgGrenadeFill.get();
    VantaFramework::Korvo::Event()->Send(MessageName::RecoverGrenade);
    StepSeconds(1.0);
    EXPECT_NEAR(grenade->fillAmount(), 0.5f, 0.03f);
    // Sent halfway through the two-second fill. If the first run were still going, it would end
    // about one second from here, so the checks at 1.9 s prove that the restart replaced it.
    VantaFramework::Korvo::Event()->Send(MessageName::RecoverGrenade);
    Step();
    EXPECT_LT(grenade->fillAmount(), 0.05f) << "from empty again";
    StepSeconds(1.9);
    EXPECT_TRUE(Shown(grenade));
    EXPECT_TRUE(window()->IsRecoveringGrenade());
    StepSeconds(0.15);
    EXPECT_FALSE(Shown(grenade)) << "two seconds after the second throw";
    EXPECT_FALSE(window()->IsRecoveringGrenade());
}

// ShowInstallBtn picks the button by side: a Dismantler gets the defusing one, a Loader carrying
// the bomb the planting one.
TEST_F(OperatorWindowTest, TheBombButtonIsTheSidesAndAHoldItLosesByHidingIsLetGo) {
    Start(GameModelType::Blast);
    Role* player = AddPlayer();
    player->blastTeamType = BlastTeamType::Dismantler;
    panel->ShowInstallBtn();
    EXPECT_TRUE(Shown(window()->imgUnInstallBomb.get()));
    EXPECT_FALSE(Shown(window()->imgInstallBomb.get()));
    panel->HideInstallBtn();
    EXPECT_FALSE(Shown(window()->imgUnInstallBomb.get()));

    player->blastTeamType = BlastTeamType::Loader;
    player->hasC4Bomb = true;
    panel->ShowInstallBtn();
    Engine::Image* plant = window()->imgInstallBomb.get();
    ASSERT_TRUE(Shown(plant));
    Press(0, Middle(plant));
    EXPECT_TRUE(player->m_OnInstall);
    // A hidden button may never see its release, so hiding has to cancel the planting itself. The
    // bomb stays with the player because the planting never finished.
    panel->HideInstallBtn(); // walked off the site with the finger still down
    EXPECT_FALSE(player->m_OnInstall);
    EXPECT_TRUE(player->hasC4Bomb);
    // This late release belongs to a hold already cancelled. It must not disturb the count of
    // holds, or the next press would not start planting.
    Release(0, Middle(plant));
    panel->ShowInstallBtn();
    Press(0, Middle(plant));
    EXPECT_TRUE(player->m_OnInstall) << "the finger is free to plant again";
    Release(0, Middle(plant));
    EXPECT_FALSE(player->m_OnInstall) << "releasing cancels";
}

namespace {

/// A channel that can record, with the duration a test sets.
class RecordingSdk final : public Vanta::VantaTestSdk {
public:
    bool CanRecord() override { return true; }
    // Counts the call and reports success, since the incremented count is above zero; StopRecord
    // does the same.
    bool StartRecord() override { return ++started > 0; }
    bool StopRecord() override { return ++stopped > 0; }
    float GetRecordDuration() override { return duration; }
    void ClearRecord() override { ++cleared; }

    float duration = 0;
    int started = 0;
    int stopped = 0;
    int cleared = 0;
};

} // namespace

// The first half uses the default channel, which offers no recording, so both buttons stay hidden.
TEST_F(OperatorWindowTest, TheRecordButtonsShowOnlyWhereTheChannelRecordsAndShortRecordingsAreDiscarded) {
    Start();
    EXPECT_FALSE(Shown(window()->btnStartRecord.get()));
    EXPECT_FALSE(Shown(window()->btnStopRecord.get()));
    // The first scene goes before another is made. The channel and the SDK are then chosen ahead
    // of OpenPanel, so that they are in place when the window decides which buttons to show.
    scene.reset();

    MakeScene(GameModelType::Team);
    ASSERT_TRUE(Vanta::AppConfig::SelectChannel("ByteDanceMiniGame"));
    auto sdk = std::make_unique<RecordingSdk>();
    // Kept because the ownership moves to VantaSdk in the next line; the pointer is good for as
    // long as that SDK stays installed.
    RecordingSdk* recorder = sdk.get();
    Vanta::VantaSdk::Instance()->InstallSdk(std::move(sdk));
    OpenPanel();
    EXPECT_FALSE(Shown(window()->btnStartRecord.get()));
    ASSERT_TRUE(Shown(window()->btnStopRecord.get())) << "the match records from its start";

    Engine::LogCapture log;
    // Each round stops a recording of the given length and starts another, so the window is back
    // at the stop button for the next one. 8 seconds is below the limit of ten and is cleared, 12
    // is kept.
    for (float seconds : {8.0f, 12.0f}) {
        recorder->duration = seconds;
        Press(0, Middle(window()->btnStopRecord.get()));
        Release(0, Middle(window()->btnStopRecord.get()));
        EXPECT_TRUE(Shown(window()->btnStartRecord.get()));
        Press(0, Middle(window()->btnStartRecord.get()));
        Release(0, Middle(window()->btnStartRecord.get()));
        EXPECT_TRUE(Shown(window()->btnStopRecord.get()));
    }
    EXPECT_EQ(recorder->stopped, 2);
    // Two starts for two presses: opening the panel shows the stop button without calling
    // StartRecord on this SDK.
    EXPECT_EQ(recorder->started, 2);
    EXPECT_EQ(recorder->cleared, 1) << "only the 8-second recording is discarded";
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Info, "录制时长小于10秒,清除录制"), 1);
}

TEST_F(OperatorWindowTest, OnTheDesktopAStoppedRecordingShorterThanTenSecondsIsThrownAway) {
    MakeScene(GameModelType::Team);
    ASSERT_TRUE(Vanta::AppConfig::SelectChannel("ByteDanceMiniGame"));
    // The desktop's demo channel with a screen: every frame drawn is offered to the recorder.
    Offscreen screen(256, 144);
    Engine::ScreenRecorder::Install(world());
    // The handler holds the screen by reference, so no frame may be rendered after this test's
    // locals are gone.
    world().AddPhaseHandler(Engine::FramePhase::Render, [this, &screen] {
        Engine::ScreenRecorder::AfterDraw(world(), screen.renderer, {0, 0, 256, 144});
    });
    OpenPanel();
    Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
    // The panel opens recording, as the match starts it; this test records from its own presses.
    Press(0, Middle(window()->btnStopRecord.get()));
    Release(0, Middle(window()->btnStopRecord.get()));
    struct Case {
        double seconds;
        bool kept;
    };
    // 9.9 and 10 stand on either side of the limit: exactly ten seconds is kept, since the
    // comparison is strictly "shorter than".
    const Case cases[] = {{3, false}, {9.9, false}, {10, true}, {15, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s");
        Press(0, Middle(window()->btnStartRecord.get()));
        Release(0, Middle(window()->btnStartRecord.get()));
        ASSERT_TRUE(Shown(window()->btnStopRecord.get()));
        // The recording's length comes from the frames stepped here, not from a value set by hand
        // as with RecordingSdk.
        StepSeconds(c.seconds);
        // A fresh capture for each case, opened just before the stop, so the message is counted
        // for this recording alone.
        Engine::LogCapture log;
        Press(0, Middle(window()->btnStopRecord.get()));
        Release(0, Middle(window()->btnStopRecord.get()));
        EXPECT_EQ(sdk->CanShareRecord(), c.kept);
        // A discarded recording reports a length of zero; a kept one reports the stepped time
        // within 0.05 s.
        EXPECT_NEAR(sdk->GetRecordDuration(), c.kept ? c.seconds : 0.0, 0.05);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "录制时长小于10秒,清除录制"), c.kept ? 0 : 1);
    }
}
