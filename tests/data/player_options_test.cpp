// The desktop options: key and button bindings (swaps, reset, the stored text) and the aim and
// colour-blind switches, over a real preference file.
#include "data/settings/control_bindings.h"
#include "data/settings/player_options.h"
#include "engine/core/log.h"
#include "framework/persistence/save_kit.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Scrapfur::AimMode;
using Scrapfur::BattleControl;
using Scrapfur::ControlBindings;
using Scrapfur::PlayerOptions;
using VantaFramework::SaveKit;
using C = BattleControl;

TEST(ControlBindingsTest, BindingAnInputInUseSwapsTheTwoControls) {
    struct Case {
        const char* what;
        C control;
        SDL_Scancode key;
        C other;               // the control whose key is checked afterwards
        SDL_Scancode otherKey; // what it holds then
    };
    // The rows rest on the default keys: Fire J, Grenade K, WalkLeft A, WalkRight D and Jump W.
    // Binding Fire to K must therefore hand J to Grenade, so that no control is left without a key
    // and no key serves two controls.
    const Case cases[] = {
        {"a free key moves, nothing else changes", C::Fire, SDL_SCANCODE_L, C::Grenade, SDL_SCANCODE_K},
        {"the grenade's key: the grenade takes fire's old key", C::Fire, SDL_SCANCODE_K, C::Grenade, SDL_SCANCODE_J},
        {"walking left on D: walking right goes to A", C::WalkLeft, SDL_SCANCODE_D, C::WalkRight, SDL_SCANCODE_A},
        {"a control's own key changes nothing", C::Jump, SDL_SCANCODE_W, C::Jump, SDL_SCANCODE_W},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from fresh defaults, since a swap left over from the row before would
        // change which keys count as free.
        ControlBindings b = ControlBindings::Defaults();
        b.BindKey(c.control, c.key);
        EXPECT_EQ(b.key(c.control), c.key);
        EXPECT_EQ(b.key(c.other), c.otherKey);
        // The lookup from key to control has to agree with the one from control to key, also after
        // a swap.
        EXPECT_EQ(b.ControlOfKey(c.key), c.control);
    }

    // Buttons swap as keys do: Reload takes A from Jump, and Jump receives Y, the button Reload
    // held until then.
    ControlBindings pad = ControlBindings::Defaults();
    pad.BindButton(C::Reload, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pad.button(C::Reload), SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(pad.button(C::Jump), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(pad.ControlOfButton(SDL_CONTROLLER_BUTTON_Y), C::Jump);
}

TEST(ControlBindingsTest, TheArrowsAndSpaceKeepTheirMeaningUntilBound) {
    ControlBindings b = ControlBindings::Defaults();
    // The left arrow finds WalkLeft although that control's own key is A. The arrows and Space act
    // as second keys, consulted when no control is bound to them.
    EXPECT_EQ(b.ControlOfKey(SDL_SCANCODE_LEFT), C::WalkLeft);
    EXPECT_EQ(b.ControlOfKey(SDL_SCANCODE_SPACE), C::Jump);
    EXPECT_EQ(b.ControlOfKey(SDL_SCANCODE_Q), std::nullopt);
    // Space is only a second key for Jump, whose bound key is W, so this is a move and not a swap.
    // Jump gets nothing in exchange, and J ends up with no control.
    b.BindKey(C::Fire, SDL_SCANCODE_SPACE);
    EXPECT_EQ(b.ControlOfKey(SDL_SCANCODE_SPACE), C::Fire);
    EXPECT_EQ(b.ControlOfKey(SDL_SCANCODE_J), std::nullopt) << "the old key is free again";
}

TEST(ControlBindingsTest, TheStoredTextReadsBackAndBadTextIsRefused) {
    ControlBindings b = ControlBindings::Defaults();
    b.BindKey(C::Fire, SDL_SCANCODE_SEMICOLON); // a key whose name is a separator elsewhere
    b.BindKey(C::Scoreboard, SDL_SCANCODE_LSHIFT);
    b.BindButton(C::Bomb, SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    // Parse returns an optional, so this comparison also fails if the text is refused.
    EXPECT_EQ(ControlBindings::Parse(b.ToText()), b);
    EXPECT_EQ(ControlBindings::Parse(R"({"keys":{"Fire":"L"}})"), [] {
        ControlBindings only = ControlBindings::Defaults();
        only.BindKey(C::Fire, SDL_SCANCODE_L);
        return only;
    }()) << "a control missing from the text keeps its default";

    // A single bad entry refuses the whole text, unlike the missing control above. Parse also
    // never settles a clash by swapping as BindKey does.
    const char* bad[] = {
        "not json",
        "[1, 2]",
        R"({"keys":{"Dance":"A"}})",
        R"({"keys":{"Fire":"NoSuchKey"}})",
        R"({"keys":{"Fire":7}})",
        R"({"buttons":{"Jump":"trigger"}})",
        R"({"keys":{"Fire":"K"}})", // K is still the grenade's: two controls on one key
    };
    for (const char* text : bad) {
        // Declared inside the loop, so a message from an earlier row cannot pass for this one's.
        std::string problem;
        EXPECT_EQ(ControlBindings::Parse(text, &problem), std::nullopt) << text;
        EXPECT_FALSE(problem.empty()) << text;
    }
}

class PlayerOptionsTest : public ::testing::Test {
protected:
    TempPrefs prefs;
};

TEST_F(PlayerOptionsTest, ASaveFromBeforeTheOptionsReadsTheDefaults) {
    // A store with the old keys only, as every save written before these options.
    SaveKit::SetInt("IsMuteMusic", 1);
    SaveKit::SetString("Scrapfur_userName", "熊猫");
    // The old keys must be in the file before the store is reopened, or the test would read an
    // empty store instead of an old save.
    ASSERT_TRUE(SaveKit::Save());
    prefs.Reopen();
    EXPECT_EQ(PlayerOptions::aimMode(), AimMode::Auto);
    EXPECT_FALSE(PlayerOptions::colourBlindTeams());
    EXPECT_EQ(PlayerOptions::bindings(), ControlBindings::Defaults());
    EXPECT_FALSE(SaveKit::HasKey(PlayerOptions::kBindingsKey)) << "reading writes nothing";
    EXPECT_EQ(SaveKit::GetInt("IsMuteMusic", 0), 1);
}

// SaveKit::Save is not called here, so the values survive the reopening only if each setter writes
// the file itself.
TEST_F(PlayerOptionsTest, ChangesReachTheFileAtOnce) {
    ControlBindings b = ControlBindings::Defaults();
    b.BindKey(C::Jump, SDL_SCANCODE_SPACE);
    b.BindButton(C::Fire, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    PlayerOptions::SetBindings(b);
    PlayerOptions::SetAimMode(AimMode::Mouse);
    PlayerOptions::SetColourBlindTeams(true);
    prefs.Reopen(); // the next run
    EXPECT_EQ(PlayerOptions::bindings(), b);
    EXPECT_EQ(PlayerOptions::aimMode(), AimMode::Mouse);
    EXPECT_TRUE(PlayerOptions::colourBlindTeams());

    // Going back to the defaults has to replace the stored custom bindings. If it were skipped as
    // nothing to store, the next run would bring back Space for Jump.
    PlayerOptions::SetBindings(ControlBindings::Defaults());
    prefs.Reopen();
    EXPECT_EQ(PlayerOptions::bindings(), ControlBindings::Defaults());
}

TEST_F(PlayerOptionsTest, DamagedStoredValuesFallBackToTheDefaultsWithOneLogLine) {
    // 7 is a readable integer but names no aim mode, so the range has to be checked before the
    // number is used as an AimMode.
    SaveKit::SetInt(PlayerOptions::kAimModeKey, 7);
    EXPECT_EQ(PlayerOptions::aimMode(), AimMode::Auto);

    const std::string damaged = R"({"keys":{"Fire":"NoSuchKey"}})";
    SaveKit::SetString(PlayerOptions::kBindingsKey, damaged);
    Engine::LogCapture log;
    // The bindings are asked for again and again during play, so three reads of the same damaged
    // text may give only one warning.
    for (int press = 0; press < 3; ++press) EXPECT_EQ(PlayerOptions::bindings(), ControlBindings::Defaults());
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Warning, "Stored key bindings ignored"), 1);
    EXPECT_EQ(SaveKit::GetString(PlayerOptions::kBindingsKey, ""), damaged) << "kept until the next change";
}

} // namespace
