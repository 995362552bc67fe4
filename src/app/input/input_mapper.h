#pragma once

#include "app/input/control_action.h"
#include "battle/hud/held_control.h"
#include "data/settings/control_bindings.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Scrapfur {

/// Keyboard and game controller events to control actions, with no window and no fighter.
/// Keys are matched by position (scancodes), so W/A/S/D sit in the same place on every layout.
/// Several inputs may hold the same control (J and a pad's X both fire): the control goes down
/// with the first and up with the last. Walking follows the most recently pressed direction
/// still held; key repeats are ignored. The mouse is a pointer on the on-screen controls, not a
/// control of its own. Which key or button stands for which control is the player's bindings,
/// read at every press, so a change on the settings page applies at once; a release lets go of
/// the control its press held, whatever the bindings say by then.
class InputMapper {
public:
    /// Stick deflection, of 32767, below which the fighter stands still.
    static constexpr int kStickDeadZone = 8000;
    /// The right trigger fires above the first value and stops below the second, so a trigger
    /// resting near one threshold does not flicker.
    static constexpr int kTriggerPress = 16000;
    static constexpr int kTriggerRelease = 8000;
    /// The right stick aims once pushed this far (of 32767); nearer the middle the last
    /// direction stays, so letting go of the stick does not drop the aim.
    static constexpr int kAimDeadZone = 12000;

    /// With the mouse aim the right mouse button holds fire too (the left one stays the pointer
    /// of the on-screen controls).
    bool rightMouseFires = false;

    /// The bindings in force; the stored ones by default.
    std::function<ControlBindings()> bindings;

    InputMapper();

    /// The actions `event` causes, in order; empty for events the controls ignore.
    std::vector<ControlAction> Map(const SDL_Event& event);

private:
    /// Which physical input holds a control: a key or a controller input.
    using Source = ControlHolder;

    void Key(SDL_Scancode key, bool down);
    void PadButton(SDL_JoystickID pad, uint8_t button, bool down);
    /// A key or a button: the press looks up its control, the release lets go of what it held.
    void Input(std::optional<BattleControl> pressed, Source source, bool down);
    /// Press (`down`) or release of `control` by `source`.
    void Press(BattleControl control, Source source, bool down);
    void PadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value);
    /// A controller was unplugged: everything it held is let go.
    void ReleasePad(SDL_JoystickID pad);

    /// `x` −1 or 1 presses a side, 0 lets go; emits a Move when the direction changed.
    void Walk(Source source, float x);
    void Hold(HeldControl& held, Source source, bool down, ControlAction::Kind onDown, ControlAction::Kind onUp);
    void Emit(ControlAction::Kind kind) { m_Out.push_back({kind, 0}); }

    HeldDirection m_Walk;
    HeldControl m_Fire;
    HeldControl m_Bomb;
    HeldControl m_Scoreboard;
    /// The control each key or button down holds.
    std::map<Source, BattleControl> m_Down;
    /// Each controller's right stick, x and y.
    std::map<SDL_JoystickID, std::pair<int16_t, int16_t>> m_AimSticks;
    std::vector<ControlAction> m_Out;
};

} // namespace Scrapfur
