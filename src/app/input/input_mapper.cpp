/*
 * Turns SDL key, button, stick and trigger events into control actions. Map empties m_Out, sends
 * the event to a helper by its type and returns a copy of what the helpers appended. Keys and
 * buttons pass through Input, which notes in m_Down the control each press took, while sticks and
 * the trigger go without that map. Each physical input has its own source number, by which the
 * held controls tell their holders apart.
 */
#include "app/input/input_mapper.h"

#include "data/settings/player_options.h"

#include <cmath>

namespace Scrapfur {

namespace {

using Kind = ControlAction::Kind;

// The tag sits from bit 40 up, a controller's id in bits 8 to 39 and its button or axis in the low
// eight bits. Keys use their bare scancode, so the three kinds of source cannot collide.
constexpr uint64_t kPad = 2ull << 40;
constexpr uint64_t kRightMouse = 3ull << 40;
/// Stick and trigger codes sit above the button codes of a controller.
constexpr uint64_t kPadAxis = 0x80;

// The id goes through 32 bits first, so a negative one would not spread its sign over the tag.
// Controller 1 with button 3 gives 0x20000000103.
uint64_t PadSource(SDL_JoystickID pad, uint64_t code) {
    return kPad | (static_cast<uint64_t>(static_cast<uint32_t>(pad)) << 8) | code;
}

// Filling the low byte on both sides takes the button or axis out of the comparison, so any input
// of that controller matches.
bool FromPad(uint64_t source, SDL_JoystickID pad) { return (source | 0xff) == (PadSource(pad, 0) | 0xff); }

} // namespace

InputMapper::InputMapper() : bindings(&PlayerOptions::bindings) {}

std::vector<ControlAction> InputMapper::Map(const SDL_Event& event) {
    m_Out.clear();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat) Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_RIGHT || event.button.which == SDL_TOUCH_MOUSEID) break;
        // A release always counts, so turning the aim setting off never leaves fire held.
        if (rightMouseFires || event.type == SDL_MOUSEBUTTONUP)
            Input(BattleControl::Fire, kRightMouse, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: PadAxis(event.caxis.which, event.caxis.axis, event.caxis.value); break;
    case SDL_CONTROLLERDEVICEREMOVED: ReleasePad(event.cdevice.which); break;
    default: break;
    }
    return m_Out;
}

void InputMapper::Key(SDL_Scancode key, bool down) {
    // A release passes no control, since Input finds the right one in m_Down.
    Input(down ? bindings().ControlOfKey(key) : std::nullopt, key, down);
}

void InputMapper::PadButton(SDL_JoystickID pad, uint8_t button, bool down) {
    const auto pressed = static_cast<SDL_GameControllerButton>(button);
    Input(down ? bindings().ControlOfButton(pressed) : std::nullopt, PadSource(pad, button), down);
}

void InputMapper::Input(std::optional<BattleControl> pressed, Source source, bool down) {
    if (down) {
        // An unbound press leaves no entry, so its release finds nothing and is dropped too.
        if (!pressed) return;
        m_Down[source] = *pressed;
        Press(*pressed, source, true);
        return;
    }
    const auto held = m_Down.find(source);
    if (held == m_Down.end()) return;
    // Copied out first, because the erase invalidates the iterator.
    const BattleControl control = held->second;
    m_Down.erase(held);
    Press(control, source, false);
}

void InputMapper::Press(BattleControl control, Source source, bool down) {
    using C = BattleControl;
    switch (control) {
    case C::WalkLeft: Walk(source, down ? -1.0f : 0.0f); break;
    case C::WalkRight: Walk(source, down ? 1.0f : 0.0f); break;
    case C::Jump:
        if (down) Emit(Kind::Jump);
        break;
    case C::Grenade:
        if (down) Emit(Kind::Grenade);
        break;
    case C::Reload:
        if (down) Emit(Kind::Reload);
        break;
    case C::Fire: Hold(m_Fire, source, down, Kind::FireDown, Kind::FireUp); break;
    case C::Bomb: Hold(m_Bomb, source, down, Kind::BombDown, Kind::BombUp); break;
    case C::Scoreboard: Hold(m_Scoreboard, source, down, Kind::ScoreboardDown, Kind::ScoreboardUp); break;
    }
}

void InputMapper::PadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value) {
    const Source source = PadSource(pad, kPadAxis + axis);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Still the same side keeps its place among the held directions.
        Walk(source, value > kStickDeadZone ? 1.0f : value < -kStickDeadZone ? -1.0f : 0.0f);
    } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        // A pull to 17000 fires, easing back to 10000 changes nothing, and dropping below 8000
        // releases. Asking who holds fire also stops each further motion event from pressing
        // again.
        const bool held = m_Fire.IsHeldBy(source);
        if (!held && value > kTriggerPress) Press(BattleControl::Fire, source, true);
        if (held && value < kTriggerRelease) Press(BattleControl::Fire, source, false);
    } else if (axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY) {
        // An event carries one axis, so the other comes from earlier events, or is 0 when there
        // were none.
        auto& [x, y] = m_AimSticks[pad];
        (axis == SDL_CONTROLLER_AXIS_RIGHTX ? x : y) = value;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // SDL's stick values grow downwards while the action's y points up, hence the minus. At x
        // 9000 and y -9000 the length is about 12728, past the dead zone, and the aim is (9000,
        // 9000).
        if (std::hypot(fx, fy) > static_cast<float>(kAimDeadZone)) m_Out.push_back({Kind::Aim, 0, fx, -fy});
    }
}

void InputMapper::ReleasePad(SDL_JoystickID pad) {
    const auto fromPad = [pad](Source s) { return FromPad(s, pad); };
    // Sends the direction that remains rather than 0, as a key may still hold a side.
    if (m_Walk.ReleaseIf(fromPad)) m_Out.push_back({Kind::Move, m_Walk.x()});
    if (m_Fire.ReleaseIf(fromPad)) Emit(Kind::FireUp);
    if (m_Bomb.ReleaseIf(fromPad)) Emit(Kind::BombUp);
    if (m_Scoreboard.ReleaseIf(fromPad)) Emit(Kind::ScoreboardUp);
    // Drops the presses still noted for this controller, so that a late release from it would do
    // nothing.
    std::erase_if(m_Down, [pad](const auto& down) { return FromPad(down.first, pad); });
    m_AimSticks.erase(pad);
}

void InputMapper::Walk(Source source, float x) {
    if (m_Walk.Set(source, x)) m_Out.push_back({Kind::Move, m_Walk.x()});
}

void InputMapper::Hold(HeldControl& held, Source source, bool down, Kind onDown, Kind onUp) {
    if (down ? held.Press(source) : held.Release(source)) Emit(down ? onDown : onUp);
}

} // namespace Scrapfur
