/*
 * Checks the decisions made around the game window: where and how large it may open, which keys
 * toggle fullscreen, how often frames run and whether they are drawn, and how long the pacer
 * waits. Displays, key events and times are plain values passed in, so no window is opened. The
 * table cases stand alone, but IdleWatch and FramePacer remember earlier calls, so the steps of
 * their tests must keep their order.
 */
#include "engine/platform/frame_pacer.h"
#include "engine/platform/frame_schedule.h"
#include "engine/platform/window.h"
#include "engine/platform/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

using Corner = WindowPlacement::Corner;

// A laptop screen with a second one to its right, higher up, and a taskbar under the first.
const std::vector<PixelRect> kTwoDisplays = {{0, 0, 1920, 1050}, {1920, -200, 2560, 1440}};

} // namespace

TEST(FitToDisplays, KeepsWhatFitsAndMendsWhatNoDisplayShows) {
    // An empty corner in the result means that the wanted position was given up while the size was
    // still used. The displays are part of each case because the same corner can be good on two
    // screens and lost on one.
    struct Case {
        const char* what;
        WindowPlacement wanted;
        std::vector<PixelRect> displays;
        WindowPlacement fitted;
    };
    // The second display ends at x = 1920 + 2560 = 4480, so a corner at 4400 leaves 80 points to
    // grab and is kept, while 4440 leaves 40 and is not. An unusable size falls back to 1280x720
    // with the corner and the fullscreen flag kept, whereas a valid size too large for its display
    // is cut to fit, though not below 320x180. The corner at the end of int guards the arithmetic:
    // adding the width to it would overflow a 32-bit int.
    const Case cases[] = {
        {"fits as it is", {Corner{100, 80}, 1280, 720, false}, kTwoDisplays, {Corner{100, 80}, 1280, 720, false}},
        {"on the second display",
         {Corner{2500, -100}, 1600, 900, true},
         kTwoDisplays,
         {Corner{2500, -100}, 1600, 900, true}},
        {"half off the right edge still has its grip",
         {Corner{4400, 0}, 1280, 720, false},
         kTwoDisplays,
         {Corner{4400, 0}, 1280, 720, false}},
        {"only 40 points of the top edge showing",
         {Corner{4440, 0}, 1280, 720, false},
         kTwoDisplays,
         {std::nullopt, 1280, 720, false}},
        {"right of every display",
         {Corner{6000, 100}, 1280, 720, false},
         kTwoDisplays,
         {std::nullopt, 1280, 720, false}},
        {"title bar above the top",
         {Corner{100, -50}, 1280, 720, false},
         kTwoDisplays,
         {std::nullopt, 1280, 720, false}},
        {"title bar under the taskbar",
         {Corner{100, 1030}, 1280, 720, false},
         kTwoDisplays,
         {std::nullopt, 1280, 720, false}},
        {"a display that was unplugged",
         {Corner{2500, 100}, 1280, 720, false},
         {{0, 0, 1920, 1050}},
         {std::nullopt, 1280, 720, false}},
        {"larger than its display", {Corner{0, 0}, 1920, 1080, false}, kTwoDisplays, {Corner{0, 0}, 1920, 1050, false}},
        {"centred and larger than the first display",
         {std::nullopt, 3000, 1200, false},
         kTwoDisplays,
         {std::nullopt, 1920, 1050, false}},
        {"a display smaller than the smallest window",
         {std::nullopt, 800, 600, false},
         {{0, 0, 300, 160}},
         {std::nullopt, 320, 180, false}},
        {"too small", {Corner{10, 10}, 100, 50, false}, kTwoDisplays, {Corner{10, 10}, 1280, 720, false}},
        {"too wide", {Corner{10, 10}, 9000, 720, false}, kTwoDisplays, {Corner{10, 10}, 1280, 720, false}},
        {"negative", {Corner{10, 10}, -1280, -720, true}, kTwoDisplays, {Corner{10, 10}, 1280, 720, true}},
        {"corner at the far end of int",
         {Corner{2147483647, 2147483647}, 1280, 720, false},
         kTwoDisplays,
         {std::nullopt, 1280, 720, false}},
        {"no display known: the size alone is checked",
         {Corner{-5000, -5000}, 200, 720, false},
         {},
         {Corner{-5000, -5000}, 1280, 720, false}},
    };
    for (const Case& c : cases) {
        const WindowPlacement fitted = FitToDisplays(c.wanted, c.displays);
        EXPECT_EQ(fitted, c.fitted) << c.what;
    }
}

TEST(FullscreenKeys, F11OrAltWithEitherEnter) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        Uint32 type;
        Uint8 repeat;
        bool toggles;
    };
    // Other modifiers may be held along with Alt, as Num Lock is in the keypad case, so the Alt
    // bits must be tested alone and not the whole mask compared.
    const Case cases[] = {
        {SDLK_F11, KMOD_NONE, SDL_KEYDOWN, 0, true},
        {SDLK_RETURN, KMOD_LALT, SDL_KEYDOWN, 0, true},
        {SDLK_RETURN, KMOD_RALT, SDL_KEYDOWN, 0, true},
        {SDLK_KP_ENTER, KMOD_LALT | KMOD_NUM, SDL_KEYDOWN, 0, true},
        {SDLK_RETURN, KMOD_NONE, SDL_KEYDOWN, 0, false}, // Enter alone belongs to the game
        {SDLK_RETURN, KMOD_LCTRL, SDL_KEYDOWN, 0, false},
        {SDLK_RETURN, KMOD_LALT, SDL_KEYDOWN, 1, false}, // a held key toggles once
        {SDLK_RETURN, KMOD_LALT, SDL_KEYUP, 0, false},
        {SDLK_F11, KMOD_NONE, SDL_KEYUP, 0, false},
        {SDLK_F10, KMOD_LALT, SDL_KEYDOWN, 0, false},
    };
    for (const Case& c : cases) {
        // Zeroed first, so the fields that the table does not set have a known value.
        SDL_KeyboardEvent key{};
        key.type = c.type;
        key.repeat = c.repeat;
        key.keysym.sym = c.key;
        key.keysym.mod = c.mod;
        EXPECT_EQ(IsFullscreenToggle(key), c.toggles)
            << SDL_GetKeyName(c.key) << " mod " << c.mod << " type " << c.type;
    }
}

TEST(FrameSchedule, EachStateItsRateAndOnlyWhatIsSeenIsDrawn) {
    using A = WindowActivity;
    // A schedule holds the frames per second and whether they are drawn.
    struct Case {
        A activity;
        bool idle, loading;
        FrameSchedule schedule;
    };
    // Loading lifts the rate to 60 in every state, even when idle or hidden, but a hidden window
    // is still not drawn. Being idle only slows a focused window, since an unfocused one already
    // runs at 30 and a hidden one at 10.
    const Case cases[] = {
        {A::Focused, false, false, {60, true}},  {A::Focused, true, false, {30, true}},
        {A::Focused, true, true, {60, true}},    {A::Unfocused, false, false, {30, true}},
        {A::Unfocused, true, false, {30, true}}, {A::Unfocused, false, true, {60, true}},
        {A::Hidden, false, false, {10, false}},  {A::Hidden, true, false, {10, false}},
        {A::Hidden, false, true, {60, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScheduleFrame(c.activity, c.idle, c.loading), c.schedule)
            << "activity " << static_cast<int>(c.activity) << " idle " << c.idle << " loading " << c.loading;
    }
}

TEST(FrameSchedule, IdleOnlyAfterTheInputIsWaitedOutAndWhileNothingPlays) {
    IdleWatch watch;
    watch.Touched(100.0);
    EXPECT_FALSE(watch.Idle(101.9, false));
    // Exactly 2 seconds after the last touch already counts as idle; 1.9 seconds did not.
    EXPECT_TRUE(watch.Idle(102.0, false));
    // Something playing suspends idleness without restarting the wait, which is why the next call
    // is idle at once. Only a new touch starts the 2 seconds again.
    EXPECT_FALSE(watch.Idle(105.0, true)); // a tween or a match
    EXPECT_TRUE(watch.Idle(105.1, false)); // and quiet again as soon as it ends
    watch.Touched(106.0);
    EXPECT_FALSE(watch.Idle(107.0, false));
}

TEST(FramePacer, HoldsASlowerRateEvenWhereVsyncHoldsTheFullOne) {
    FramePacer pacer(60, true);
    EXPECT_EQ(pacer.WaitAfter(1.000), 0.0); // vsync waits for the display
    pacer.SetRate(30);
    // Vsync cannot hold a rate below the display's, so the pacer waits itself, beginning with one
    // full interval of the new rate.
    EXPECT_NEAR(pacer.WaitAfter(1.017), 1.0 / 30, 1e-9);
    EXPECT_NEAR(pacer.WaitAfter(1.017 + 1.0 / 30 + 0.016), 1.0 / 30 - 0.016, 1e-9); // the present took 16 ms
    pacer.SetRate(10);
    // The last frame was due at about 1.084, so the next would be due at 1.184, which has passed
    // by 1.2.
    EXPECT_NEAR(pacer.WaitAfter(1.2), 0.1, 1e-9); // late against the new interval: a fresh schedule
    pacer.SetRate(120);                           // never faster than the target
    // The rate is capped at the 60 given at construction, and there vsync is relied on again.
    EXPECT_NEAR(pacer.WaitAfter(1.3), 0.0, 1e-9);
    EXPECT_FALSE(pacer.limiting());
}

// Hidden frames are not presented, so vsync cannot hold them: the pacer does, at any rate, and
// their quick succession is no proof that vsync fails once frames are presented again.
TEST(FramePacer, FramesNotPresentedAreHeldWithoutJudgingVsync) {
    FramePacer pacer(60, true);
    double t = 1.0;
    for (int i = 0; i < 2 * FramePacer::kFastFramesForProof; ++i) {
        // The second argument says that the frame was not presented. Time advances by exactly one
        // interval, so each call asks for a full one.
        EXPECT_NEAR(pacer.WaitAfter(t, false), 1.0 / 60, 1e-9);
        t += 1.0 / 60;
    }
    // Twice the number of frames needed as proof has gone by; had they counted, the pacer would be
    // limiting now and the wait below would not be 0.
    EXPECT_FALSE(pacer.limiting());
    EXPECT_EQ(pacer.WaitAfter(t + 0.001), 0.0); // presented again: vsync keeps the rate
}
