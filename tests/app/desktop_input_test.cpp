/*
 * Checks the path from SDL events to a fighter in two stages. The InputMapper tests feed hand-made
 * events to a mapper and compare the ControlActions it returns, with no scene involved. The
 * DesktopInput tests send events through HandleEvent into PlayerControls and look at the fighter
 * in a small physics scene, which must be connected first and stepped whenever a result needs
 * time. Events are built by the helpers below and passed in directly, so no window, keyboard or
 * controller is needed.
 */
#include "app/input/desktop_input.h"
#include "app/input/input_mapper.h"
#include "battle/hud/headless_hud.h"
#include "battle/hud/player_controls.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Scrapfur;
using Kind = ControlAction::Kind;

namespace {

// A held key makes SDL send further key-down events with repeat set; passing true for repeat
// imitates one of those.
SDL_Event Key(SDL_Scancode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which field tells a real mouse from the mouse events SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event Mouse(uint8_t button, bool down, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event PadButton(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<uint8_t>(button);
    return e;
}

// SDL reports sticks from -32768 to 32767 and triggers from 0 to 32767. One event carries one
// axis, so a stick pushed diagonally arrives as two events.
SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<uint8_t>(axis);
    e.caxis.value = value;
    return e;
}

// SDL gives the which field two meanings: a device index when a controller is added, an instance
// id when it is removed.
SDL_Event PadDevice(Uint32 type, int32_t which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

ControlAction Move(float x) { return {Kind::Move, x}; }
ControlAction Act(Kind kind) { return {kind, 0}; }

} // namespace

// Leaves mapper.bindings alone, so these cases also fix which keys and buttons work when nobody
// has supplied bindings.
TEST(InputMapperTest, EventSequencesGiveTheActionsOfTheOnScreenControls) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<ControlAction> actions;
    };
    const SDL_JoystickID pad = 3;
    // An action is expected only where the outcome changes, so lists can be shorter than their
    // events. In the arrow case, releasing LEFT while RIGHT is held gives nothing, and four events
    // make three actions. The trigger has two thresholds: 12000 does not start fire, 20000 does,
    // 12000 on the way back keeps it and 4000 ends it, so a finger resting near one threshold
    // cannot make it flicker. In the unplugging case the removal itself gives only BombUp, because
    // J still holds fire and the other controller's d-pad already decides the direction.
    const Case cases[] = {
        {"the last pressed walk key wins while both are held",
         {Key(SDL_SCANCODE_D, true), Key(SDL_SCANCODE_A, true), Key(SDL_SCANCODE_A, false), Key(SDL_SCANCODE_D, false)},
         {Move(1), Move(-1), Move(1), Move(0)}},
        {"arrows walk too; releasing the older key keeps the newer direction",
         {Key(SDL_SCANCODE_LEFT, true), Key(SDL_SCANCODE_RIGHT, true), Key(SDL_SCANCODE_LEFT, false),
          Key(SDL_SCANCODE_RIGHT, false)},
         {Move(-1), Move(1), Move(0)}},
        {"key repeats and unmapped keys do nothing",
         {Key(SDL_SCANCODE_D, true), Key(SDL_SCANCODE_D, true, true), Key(SDL_SCANCODE_S, true),
          Key(SDL_SCANCODE_SPACE, true, true)},
         {Move(1)}},
        {"jump, grenade and reload on press only",
         {Key(SDL_SCANCODE_W, true), Key(SDL_SCANCODE_W, false), Key(SDL_SCANCODE_SPACE, true),
          Key(SDL_SCANCODE_UP, true), Key(SDL_SCANCODE_K, true), Key(SDL_SCANCODE_K, false), Key(SDL_SCANCODE_R, true),
          Key(SDL_SCANCODE_R, false)},
         {Act(Kind::Jump), Act(Kind::Jump), Act(Kind::Jump), Act(Kind::Grenade), Act(Kind::Reload)}},
        {"fire is held from the first fire input to the release of the last",
         {Key(SDL_SCANCODE_J, true), PadButton(pad, SDL_CONTROLLER_BUTTON_X, true), Key(SDL_SCANCODE_J, false),
          PadButton(pad, SDL_CONTROLLER_BUTTON_X, false)},
         {Act(Kind::FireDown), Act(Kind::FireUp)}},
        {"mouse buttons and their touch copies press the on-screen controls, they are no control here",
         {Mouse(SDL_BUTTON_LEFT, true), Mouse(SDL_BUTTON_LEFT, false), Mouse(SDL_BUTTON_LEFT, true, SDL_TOUCH_MOUSEID),
          Mouse(SDL_BUTTON_RIGHT, true), Mouse(SDL_BUTTON_LEFT, false, SDL_TOUCH_MOUSEID)},
         {}},
        {"a release without a press does nothing",
         {Key(SDL_SCANCODE_J, false), Key(SDL_SCANCODE_E, false), Key(SDL_SCANCODE_D, false)},
         {}},
        {"the bomb key is a hold: press plants or defuses, release cancels",
         {Key(SDL_SCANCODE_E, true), Key(SDL_SCANCODE_E, false)},
         {Act(Kind::BombDown), Act(Kind::BombUp)}},
        {"the stick walks outside its dead zone and a d-pad press takes over",
         {PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000), PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000),
          PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, InputMapper::kStickDeadZone),
          PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000), PadButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true),
          PadButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000),
          PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0)},
         {Move(1), Move(0), Move(-1), Move(1), Move(-1), Move(0)}},
        {"controller buttons",
         {PadButton(pad, SDL_CONTROLLER_BUTTON_A, true), PadButton(pad, SDL_CONTROLLER_BUTTON_B, true),
          PadButton(pad, SDL_CONTROLLER_BUTTON_Y, true), PadButton(pad, SDL_CONTROLLER_BUTTON_X, true),
          PadButton(pad, SDL_CONTROLLER_BUTTON_X, false), PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
          PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false), PadButton(pad, SDL_CONTROLLER_BUTTON_A, false)},
         {Act(Kind::Jump), Act(Kind::Grenade), Act(Kind::Reload), Act(Kind::FireDown), Act(Kind::FireUp),
          Act(Kind::BombDown), Act(Kind::BombUp)}},
        {"the right trigger fires past half and stops only near rest",
         {PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000), PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000),
          PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000), PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 4000)},
         {Act(Kind::FireDown), Act(Kind::FireUp)}},
        {"unplugging lets go of what that controller held, not of the keyboard or another controller",
         {PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000), PadButton(pad, SDL_CONTROLLER_BUTTON_X, true),
          Key(SDL_SCANCODE_J, true), PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
          PadButton(pad + 1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000),
          PadDevice(SDL_CONTROLLERDEVICEREMOVED, pad), Key(SDL_SCANCODE_J, false)},
         {Move(1), Act(Kind::FireDown), Act(Kind::BombDown), Move(-1), Act(Kind::BombUp), Act(Kind::FireUp)}},
    };
    for (const Case& c : cases) {
        // Each case gets a new mapper, because keys and sticks left held by one case would change
        // the actions of the next.
        InputMapper mapper;
        std::vector<ControlAction> actions;
        for (const SDL_Event& e : c.events) {
            // One event can give no action or several, so the results are joined into one list.
            // The comparison checks their order, not which event produced which action.
            for (const ControlAction& a : mapper.Map(e)) actions.push_back(a);
        }
        EXPECT_EQ(actions, c.actions) << c.name;
    }
}

TEST(InputMapperTest, ThePlayersBindingsDecideWhatAKeyOrButtonDoes) {
    ControlBindings bound = ControlBindings::Defaults();
    bound.BindKey(BattleControl::Fire, SDL_SCANCODE_L);
    bound.BindKey(BattleControl::Jump, SDL_SCANCODE_SPACE);
    // After the swap A throws the grenade and B, the former grenade button, jumps. Without it one
    // of the two controls would be left with no button.
    bound.BindButton(BattleControl::Grenade, SDL_CONTROLLER_BUTTON_A); // swaps with jump
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        std::vector<ControlAction> actions;
    };
    const SDL_JoystickID pad = 2;
    const Case cases[] = {
        {"the bound key fires, the old one is free",
         {Key(SDL_SCANCODE_J, true), Key(SDL_SCANCODE_L, true), Key(SDL_SCANCODE_L, false)},
         {Act(Kind::FireDown), Act(Kind::FireUp)}},
        {"a swapped button",
         {PadButton(pad, SDL_CONTROLLER_BUTTON_A, true), PadButton(pad, SDL_CONTROLLER_BUTTON_B, true)},
         {Act(Kind::Grenade), Act(Kind::Jump)}},
        {"the scoreboard is held with its key",
         {Key(SDL_SCANCODE_TAB, true), Key(SDL_SCANCODE_TAB, false)},
         {Act(Kind::ScoreboardDown), Act(Kind::ScoreboardUp)}},
    };
    for (const Case& c : cases) {
        InputMapper mapper;
        // The mapper gets its bindings by calling a function, so a change in the settings can
        // reach it without building a new one.
        mapper.bindings = [&bound] { return bound; };
        std::vector<ControlAction> actions;
        for (const SDL_Event& e : c.events) {
            for (const ControlAction& a : mapper.Map(e)) actions.push_back(a);
        }
        EXPECT_EQ(actions, c.actions) << c.name;
    }

    // Bindings changed while a key is down: its release still lets go of what it pressed.
    InputMapper mapper;
    // The lambda refers to live, so the BindKey below is seen by the mapper while J is still down.
    ControlBindings live = ControlBindings::Defaults();
    mapper.bindings = [&live] { return live; };
    EXPECT_EQ(mapper.Map(Key(SDL_SCANCODE_J, true)), std::vector<ControlAction>{Act(Kind::FireDown)});
    live.BindKey(BattleControl::Grenade, SDL_SCANCODE_J);
    // Looking the release up in the new bindings would find Grenade and never end the fire, so the
    // mapper has to go by what the press did.
    EXPECT_EQ(mapper.Map(Key(SDL_SCANCODE_J, false)), std::vector<ControlAction>{Act(Kind::FireUp)});
}

TEST(InputMapperTest, TheHandAimInputs) {
    InputMapper mapper;
    mapper.bindings = [] { return ControlBindings::Defaults(); };
    const SDL_JoystickID pad = 4;
    // The right stick aims beyond its dead zone (y up) and keeps the last direction near rest.
    EXPECT_EQ(mapper.Map(PadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 30000)),
              (std::vector<ControlAction>{{Kind::Aim, 0, 30000, 0}}));
    // SDL counts a stick pushed up as negative, hence -30000 in and 30000 out. The 30000 for x
    // comes from the earlier event: the mapper has to remember each axis to build a direction.
    EXPECT_EQ(mapper.Map(PadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -30000)),
              (std::vector<ControlAction>{{Kind::Aim, 0, 30000, 30000}}));
    // An x of 0 alone is not rest. With y still at 30000 the stick points straight up, and that is
    // a new aim.
    EXPECT_TRUE(mapper.Map(PadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 0)).size() == 1) << "still pushed up";
    // With x at 0 and y down to 2000 the whole stick is inside the dead zone. No action is sent,
    // so the last aim stands.
    EXPECT_TRUE(mapper.Map(PadAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, 2000)).empty()) << "at rest";

    // The right mouse button fires only with the mouse aim; its release always counts.
    EXPECT_TRUE(mapper.Map(Mouse(SDL_BUTTON_RIGHT, true)).empty());
    mapper.rightMouseFires = true;
    EXPECT_EQ(mapper.Map(Mouse(SDL_BUTTON_RIGHT, true)), std::vector<ControlAction>{Act(Kind::FireDown)});
    // The mouse aim is switched off while the button is held. If the release were checked against
    // this flag as the press is, the fighter would go on firing.
    mapper.rightMouseFires = false;
    EXPECT_EQ(mapper.Map(Mouse(SDL_BUTTON_RIGHT, false)), std::vector<ControlAction>{Act(Kind::FireUp)});
}

namespace {

// Puts one activated fighter on a piece of ground and an input in front of its controls. The
// fighter is not connected yet, so each test chooses when its keys begin to count.
class DesktopInputTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;
    PlayerControls controls;
    // Declared after controls because it is built from them; members are initialized in the order
    // of declaration.
    DesktopInput input{controls};
    Role* player = nullptr;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {40, 1});
        player = scene.AddFighter(Testing::MakeRoleData(true, TeamType::Blue), {0, 0});
        player->ActivateRole();
        scene.StepSeconds(0.5); // settle on the ground
    }
    void Connect() { controls.SetPlayer(scene.hud->player.get()); }
    // Goes through HandleEvent like a real key, so mapping and player controls are tested
    // together.
    void Press(SDL_Scancode key, bool down) { input.HandleEvent(Key(key, down)); }
};

} // namespace

TEST_F(DesktopInputTest, KeysWalkJumpAndFireTheConnectedFighter) {
    Connect();
    ASSERT_EQ(controls.player(), player);
    // The jump below needs a fighter on the ground, so a scene that has not settled fails here and
    // not with a puzzling velocity later.
    ASSERT_TRUE(player->isGround);
    const float x0 = player->transform()->position().x;

    Press(SDL_SCANCODE_D, true);
    scene.StepSeconds(0.5);
    EXPECT_GT(player->transform()->position().x, x0 + 0.5f);
    Press(SDL_SCANCODE_D, false);
    // Checked without a step in between: the release itself clears the direction.
    EXPECT_EQ(player->moveDir, Engine::Vector2::zero());

    Press(SDL_SCANCODE_SPACE, true);
    // The press sets the upward velocity at once. After some steps gravity would have reduced or
    // reversed it.
    EXPECT_GT(player->rigid->velocity().y, 0);
    Press(SDL_SCANCODE_SPACE, false);
    // Gives the jump time to end, so that shooting is tested from the ground.
    scene.StepSeconds(1.5);
    ASSERT_TRUE(player->isGround);

    const int ammo = player->gun->curAmmoCount();
    Press(SDL_SCANCODE_J, true);
    EXPECT_EQ(player->gun->gunStatus, GunStatus::Shooting);
    scene.StepSeconds(0.5);
    // Asks only for fewer rounds than before, so the test does not depend on the gun's rate of
    // fire.
    EXPECT_LT(player->gun->curAmmoCount(), ammo);
    Press(SDL_SCANCODE_J, false);
    EXPECT_FALSE(player->uiInputShoot);
}

// Sends the same kinds of key as the test above but leaves out Connect, and expects the fighter to
// stay exactly as SetUp left it.
TEST_F(DesktopInputTest, NothingReachesTheFighterBeforeItIsConnected) {
    Press(SDL_SCANCODE_D, true);
    Press(SDL_SCANCODE_SPACE, true);
    Press(SDL_SCANCODE_J, true);
    EXPECT_EQ(player->moveDir, Engine::Vector2::zero());
    EXPECT_EQ(player->rigid->velocity().y, 0);
    EXPECT_FALSE(player->uiInputShoot);
}

// Start blocks jump, fire and reload, Running allows all three, and End still allows the jump.
// Walking works in each of them.
TEST_F(DesktopInputTest, TheMatchStatusGuardsTheButtonsAsOnScreen) {
    Connect();
    struct Case {
        GameStatue statue;
        bool jumps;
        bool fires;
        bool reloadAsked;
    };
    const Case cases[] = {
        {GameStatue::Start, false, false, false},
        {GameStatue::Running, true, true, true},
        {GameStatue::End, true, false, false},
    };
    for (const Case& c : cases) {
        scene.match->gameStatue = c.statue;
        // Empty means that no reload was asked for, which a plain bool could not tell from a
        // reload that was refused.
        std::optional<bool> reload;
        // Set again in each pass because it refers to that pass's own reload variable.
        controls.onReload = [&](bool started) { reload = started; };
        Press(SDL_SCANCODE_SPACE, true);
        EXPECT_EQ(player->rigid->velocity().y > 0, c.jumps) << static_cast<int>(c.statue);
        Press(SDL_SCANCODE_J, true);
        EXPECT_EQ(player->uiInputShoot, c.fires) << static_cast<int>(c.statue);
        // Fire is let go before the reload is tried, so the two checks do not mix and no shooting
        // runs on into the steps below.
        Press(SDL_SCANCODE_J, false);
        Press(SDL_SCANCODE_R, true);
        EXPECT_EQ(reload.has_value(), c.reloadAsked) << static_cast<int>(c.statue);
        // Passes when nothing was asked, since value_or then gives true; the line above has
        // already checked whether a request was due.
        EXPECT_TRUE(reload.value_or(true)) << "the fighter accepts the reload";
        Press(SDL_SCANCODE_D, true);
        EXPECT_EQ(player->moveDir, Engine::Vector2(1, 0)) << "the stick has no status check";
        Press(SDL_SCANCODE_D, false);
        // Put back to Running before the steps, so that the fighter lands and reloads under normal
        // rules and the next case starts from the same state.
        scene.match->gameStatue = GameStatue::Running;
        scene.StepSeconds(2); // land and finish the reload
    }
}

TEST_F(DesktopInputTest, AControllerThatCannotBeOpenedIsLoggedAndIgnored) {
    Engine::LogCapture log;
    // SDL has no device with index 7 here, so opening it fails. That must cost one warning and
    // leave the count of open controllers at 0.
    input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEADDED, 7));
    EXPECT_EQ(input.openControllers(), 0);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Warning, "Game controller 7 cannot be opened"), 1);
    // A removal can name a controller that was never opened, and the input has to pass over it
    // without changing its count.
    input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEREMOVED, 7));
    EXPECT_EQ(input.openControllers(), 0);
}
