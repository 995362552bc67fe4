/*
 * Checks how the window's corner, size and fullscreen flag survive from one run to the next, and
 * how they combine with the command line. The first two tests go through a temporary preference
 * store: a placement is saved, or JSON is written by hand, then the store is reopened and the
 * placement read back. The last test needs no store and hands a remembered placement straight to
 * WindowOptionsFor.
 */
#include "app/options.h"
#include "app/window_memory.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace Scrapfur;
using Engine::PreferenceStore;
using Engine::WindowPlacement;
using Corner = WindowPlacement::Corner;

namespace {

// The unnamed stream closes at the end of the statement, so the text is in the file before the
// caller reopens the store. Earlier content is replaced.
void WriteStore(const TempPrefs& prefs, const std::string& text) { std::ofstream(prefs.File()) << text; }

} // namespace

TEST(WindowMemory, ThePlacementComesBackInTheNextRunBesideThePlayersSettings) {
    TempPrefs prefs;
    // Set before the placement is saved, to show that saving the window leaves the other keys in
    // place.
    PreferenceStore::Current().SetInt("IsMuteMusic", 1);
    ASSERT_TRUE(RememberWindowPlacement({Corner{-300, 40}, 1600, 900, true}));
    // Reopening between the write and the read plays the part of the next run: the answer has to
    // come from what was stored.
    prefs.Reopen();
    EXPECT_EQ(RememberedWindowPlacement(), (WindowPlacement{Corner{-300, 40}, 1600, 900, true}));
    EXPECT_EQ(PreferenceStore::Current().GetInt("IsMuteMusic"), 1);
    // Unprefixed, like the sound switches: not part of the progress under the game's prefix.
    EXPECT_TRUE(PreferenceStore::Current().HasKey("WindowWidth"));

    // A placement without a corner has to clear the one saved above. If the keys for -300 and 40
    // stayed behind, the next read would bring that corner back instead of nullopt.
    ASSERT_TRUE(RememberWindowPlacement({std::nullopt, 1280, 720, false}));
    prefs.Reopen();
    EXPECT_EQ(RememberedWindowPlacement(), (WindowPlacement{std::nullopt, 1280, 720, false}));
}

TEST(WindowMemory, SavesFromBeforeAndDamagedValuesOpenAsTheGameAlwaysDid) {
    // A placement with nothing set, so the rows that expect it follow the struct's own defaults.
    const WindowPlacement usual{};
    struct Case {
        const char* what;
        std::string store;
        WindowPlacement remembered;
    };
    // A corner or a size counts when both of its numbers are there as integers; half a pair is
    // dropped whole. Fullscreen is on for exactly 1, so 2 reads as off.
    const Case cases[] = {
        {"a save from before these keys", R"({"format":1,"ints":{"IsMuteMusic":1,"Scrapfur_coin":120}})", usual},
        {"no save at all", "", usual},
        {"half of the corner", R"({"format":1,"ints":{"WindowX":100}})", usual},
        {"half of the size", R"({"format":1,"ints":{"WindowHeight":900}})", usual},
        {"a size stored as text", R"({"format":1,"strings":{"WindowWidth":"1600","WindowHeight":"900"}})", usual},
        {"fullscreen anything but 1", R"({"format":1,"ints":{"WindowFullscreen":2}})", usual},
        {"fullscreen", R"({"format":1,"ints":{"WindowFullscreen":1}})", {std::nullopt, 1280, 720, true}},
        // Out of range or off every display is for the window to mend (FitToDisplays): kept as stored.
        {"a size out of range",
         R"({"format":1,"ints":{"WindowX":-99999,"WindowY":5,"WindowWidth":0,"WindowHeight":99999}})",
         {Corner{-99999, 5}, 0, 99999, false}},
    };
    for (const Case& c : cases) {
        TempPrefs prefs;
        // An empty text writes no file, which is what makes the row without a save differ from one
        // with an empty store.
        if (!c.store.empty()) WriteStore(prefs, c.store);
        prefs.Reopen();
        EXPECT_EQ(RememberedWindowPlacement(), c.remembered) << c.what;
    }
}

TEST(WindowMemory, TheCommandLineWinsOverTheRememberedWindow) {
    const WindowPlacement windowed{Corner{50, 60}, 1600, 900, false};
    const WindowPlacement fullscreen{Corner{50, 60}, 1600, 900, true};
    struct Case {
        const char* what;
        WindowPlacement remembered;
        int width, height; // --window; 0: not given
        bool fullscreen;   // --fullscreen
        std::optional<Corner> corner;
        int openedWidth, openedHeight;
        bool openedFullscreen, fitted;
    };
    // A --window size drops the remembered corner and fullscreen flag and turns fitting off: the
    // fullscreen window at (50, 60) with 1024x576 asked for opens centred and windowed.
    // --fullscreen alone changes just the flag and keeps corner and size.
    const Case cases[] = {
        {"nothing said: as remembered, fitted to the displays", windowed, 0, 0, false, Corner{50, 60}, 1600, 900, false,
         true},
        {"remembered fullscreen", fullscreen, 0, 0, false, Corner{50, 60}, 1600, 900, true, true},
        {"--fullscreen: leaving it returns to the remembered window", windowed, 0, 0, true, Corner{50, 60}, 1600, 900,
         true, true},
        {"--window: a centred window of that size, as asked", fullscreen, 1024, 576, false, std::nullopt, 1024, 576,
         false, false},
        {"--window with --fullscreen", windowed, 1024, 576, true, std::nullopt, 1024, 576, true, false},
    };
    for (const Case& c : cases) {
        AppOptions app;
        app.windowWidth = c.width;
        app.windowHeight = c.height;
        app.fullscreen = c.fullscreen;
        const Engine::WindowOptions opened = WindowOptionsFor(app, c.remembered);
        EXPECT_EQ(opened.corner, c.corner) << c.what;
        EXPECT_EQ(opened.width, c.openedWidth) << c.what;
        EXPECT_EQ(opened.height, c.openedHeight) << c.what;
        EXPECT_EQ(opened.fullscreen, c.openedFullscreen) << c.what;
        EXPECT_EQ(opened.fitToDisplays, c.fitted) << c.what;
    }
}
