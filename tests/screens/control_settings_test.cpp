// The settings' controls page: reached from the settings popup, its aim and colour switches store
// at once, a slot waits for the key or button to bind (swapping with the control that held it),
// Esc stops waiting, the reset restores the defaults; the back key closes the topmost panel.
#include "content/content.h"
#include "data/settings/player_options.h"
#include "demo_ads_world.h"
#include "engine/input/input_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/persistence/save_kit.h"
#include "screens/common/back_key.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/control_setting_ui.h"
#include "screens/progression/setting_ui.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using Scrapfur::AimMode;
using Scrapfur::BattleControl;
using Scrapfur::ControlBindings;
using Scrapfur::ControlSettingUI;
using Scrapfur::PlayerOptions;
using Scrapfur::SettingUI;

namespace {

// Only the type and the scancode are filled in, so whatever handles the event has to go by the
// key's position and not its symbol.
SDL_Event KeyDown(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    return e;
}

SDL_Event ButtonDown(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<uint8_t>(button);
    return e;
}

class ControlSettingsTest : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    // The current settings are copied and one field is changed, so the other demo settings stay as
    // they were.
    ControlSettingsTest() {
        Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
    }
    // Waits out the popup animation with 0.1 s to spare, so a panel is fully open before it is
    // clicked and fully gone before it is looked for.
    void Settle() { frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1); }
    /// The controls page, opened the player's way: the settings popup's button.
    ControlSettingUI* OpenPage() {
        ui()->Open<SettingUI>();
        Settle();
        SettingUI* settings = ui()->GetBase<SettingUI>();
        // Gives null when the popup or its button is missing; the tests assert on the result
        // before using the page.
        if (!settings || !settings->btnControls) return nullptr;
        Click(settings->btnControls.get());
        Settle();
        return ui()->GetBase<ControlSettingUI>();
    }
    // True when a waiting slot took the event, false when it is left for the game.
    bool Offer(const SDL_Event& e) { return InputCapture::Of(world()).Offer(e); }
    static std::string TextOf(const Ref<Text>& text) { return text ? text->text() : ""; }
};

} // namespace

TEST_F(ControlSettingsTest, TheAimAndColourSwitchesStoreAtOnce) {
    ControlSettingUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->tglAuto->isOn());
    EXPECT_FALSE(page->btnColourBlind->isOn());
    Click(page->tglMouse.get());
    EXPECT_EQ(PlayerOptions::aimMode(), AimMode::Mouse);
    // Choosing the mouse must also switch the automatic aim off, though nobody clicked that
    // toggle.
    EXPECT_FALSE(page->tglAuto->isOn()) << "one of the two";
    Click(page->btnColourBlind.get());
    EXPECT_TRUE(PlayerOptions::colourBlindTeams());
    Click(page->tglAuto.get());
    EXPECT_EQ(PlayerOptions::aimMode(), AimMode::Auto);
    // Reads the stored value itself. The fallback of -1 differs from the 0 stored for Auto, so a
    // key that was never written cannot pass.
    EXPECT_EQ(VantaFramework::SaveKit::GetInt(PlayerOptions::kAimModeKey, -1), 0);
}

TEST_F(ControlSettingsTest, ASlotBindsTheNextKeyOrButtonAndEscStopsWaiting) {
    ControlSettingUI* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // These are references into the page's rows, so later checks see the labels as they are then;
    // the page must stay open while they are used.
    const auto& fire = page->rows[ControlBindings::Index(BattleControl::Fire)];
    const auto& grenade = page->rows[ControlBindings::Index(BattleControl::Grenade)];
    const auto& jump = page->rows[ControlBindings::Index(BattleControl::Jump)];
    EXPECT_EQ(TextOf(fire.txtName), "开火");
    EXPECT_EQ(TextOf(fire.txtKey), "J");
    EXPECT_EQ(TextOf(jump.txtPad), "A");

    EXPECT_FALSE(Offer(KeyDown(SDL_SCANCODE_K))) << "nothing waits: the game has the key";
    // From this click until a key arrives the slot shows the waiting text in place of its key.
    Click(fire.btnKey.get());
    EXPECT_EQ(TextOf(fire.txtKey), ControlSettingUI::kWaitKey);
    EXPECT_TRUE(Offer(KeyDown(SDL_SCANCODE_K)));
    EXPECT_EQ(PlayerOptions::bindings().key(BattleControl::Fire), SDL_SCANCODE_K);
    // Fire held J and takes K from Grenade, so Grenade gets J and neither control is left without
    // a key.
    EXPECT_EQ(PlayerOptions::bindings().key(BattleControl::Grenade), SDL_SCANCODE_J) << "swapped";
    EXPECT_EQ(TextOf(fire.txtKey), "K");
    EXPECT_EQ(TextOf(grenade.txtKey), "J");
    EXPECT_FALSE(Offer(KeyDown(SDL_SCANCODE_L))) << "one key per click";

    Click(fire.btnKey.get());
    EXPECT_TRUE(Offer(KeyDown(SDL_SCANCODE_ESCAPE))) << "Esc is taken, so it does not also close the page";
    EXPECT_EQ(PlayerOptions::bindings().key(BattleControl::Fire), SDL_SCANCODE_K);
    EXPECT_EQ(TextOf(fire.txtKey), "K");

    Click(jump.btnPad.get());
    // The key is swallowed but binds nothing, and the wait goes on: Jump keeps W, and the X button
    // offered next is still accepted.
    EXPECT_TRUE(Offer(KeyDown(SDL_SCANCODE_M))) << "keys do nothing while a button is awaited";
    EXPECT_EQ(PlayerOptions::bindings().key(BattleControl::Jump), SDL_SCANCODE_W);
    EXPECT_TRUE(Offer(ButtonDown(SDL_CONTROLLER_BUTTON_X)));
    EXPECT_EQ(PlayerOptions::bindings().button(BattleControl::Jump), SDL_CONTROLLER_BUTTON_X);
    // The swap works for buttons as well: Jump gives up A for X, and Fire, which had X, receives
    // A.
    EXPECT_EQ(PlayerOptions::bindings().button(BattleControl::Fire), SDL_CONTROLLER_BUTTON_A);

    Click(page->btnReset.get());
    // Compares the whole set of bindings, so the swapped partners must be back too, not just the
    // two controls whose labels are read below.
    EXPECT_EQ(PlayerOptions::bindings(), ControlBindings::Defaults());
    EXPECT_EQ(TextOf(fire.txtKey), "J");
    EXPECT_EQ(TextOf(jump.txtPad), "A");
}

TEST_F(ControlSettingsTest, TheBackKeyClosesTheTopmostPanelFirst) {
    ASSERT_NE(OpenPage(), nullptr);
    // Leaves a slot waiting on purpose, so that closing the page has to end the wait as well. The
    // close is called directly because a waiting slot would take an Esc press for itself.
    Click(ui()->GetBase<ControlSettingUI>()->rows[0].btnKey.get());
    ASSERT_TRUE(Scrapfur::CloseTopPanel());
    Settle();
    EXPECT_EQ(ui()->GetBase<ControlSettingUI>(), nullptr);
    EXPECT_NE(ui()->GetBase<SettingUI>(), nullptr);
    EXPECT_FALSE(InputCapture::Of(world()).active()) << "a closed page waits for nothing";
    // With the page gone the settings popup is the topmost panel, so the same call now closes
    // that; a third call finds none and returns false.
    ASSERT_TRUE(Scrapfur::CloseTopPanel());
    Settle();
    EXPECT_EQ(ui()->GetBase<SettingUI>(), nullptr);
    EXPECT_FALSE(Scrapfur::CloseTopPanel()) << "nothing left to close";
}
