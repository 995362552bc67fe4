#include "app/input/input_mapper.h"

namespace Scrapfur {

namespace {

using Kind = ControlAction::Kind;

constexpr uint64_t kPad = 2ull << 40;
/// Stick and trigger codes sit above the button codes of a controller.
constexpr uint64_t kPadAxis = 0x80;

uint64_t PadSource(SDL_JoystickID pad, uint64_t code) {
    return kPad | (static_cast<uint64_t>(static_cast<uint32_t>(pad)) << 8) | code;
}

bool FromPad(uint64_t source, SDL_JoystickID pad) { return (source | 0xff) == (PadSource(pad, 0) | 0xff); }

/// The key map; keys by position.
InputMapper::Control KeyControl(SDL_Scancode key) {
    using C = InputMapper::Control;
    switch (key) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return C::WalkLeft;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return C::WalkRight;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_UP: return C::Jump;
    case SDL_SCANCODE_J: return C::Fire;
    case SDL_SCANCODE_K: return C::Grenade;
    case SDL_SCANCODE_R: return C::Reload;
    case SDL_SCANCODE_E: return C::Bomb;
    default: return C::None;
    }
}

/// The controller's buttons; the stick and the trigger are axes.
InputMapper::Control PadControl(uint8_t button) {
    using C = InputMapper::Control;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return C::WalkLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return C::WalkRight;
    case SDL_CONTROLLER_BUTTON_A: return C::Jump;
    case SDL_CONTROLLER_BUTTON_X: return C::Fire;
    case SDL_CONTROLLER_BUTTON_B: return C::Grenade;
    case SDL_CONTROLLER_BUTTON_Y: return C::Reload;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return C::Bomb;
    default: return C::None;
    }
}

} // namespace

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
    case SDL_CONTROLLERAXISMOTION: PadAxis(event.caxis.which, event.caxis.axis, event.caxis.value); break;
    case SDL_CONTROLLERDEVICEREMOVED: ReleasePad(event.cdevice.which); break;
    default: break;
    }
    return m_Out;
}

void InputMapper::Key(SDL_Scancode key, bool down) { Press(KeyControl(key), key, down); }

void InputMapper::PadButton(SDL_JoystickID pad, uint8_t button, bool down) {
    Press(PadControl(button), PadSource(pad, button), down);
}

void InputMapper::Press(Control control, Source source, bool down) {
    switch (control) {
    case Control::None: break;
    case Control::WalkLeft: Walk(source, down ? -1.0f : 0.0f); break;
    case Control::WalkRight: Walk(source, down ? 1.0f : 0.0f); break;
    case Control::Jump:
        if (down) Emit(Kind::Jump);
        break;
    case Control::Grenade:
        if (down) Emit(Kind::Grenade);
        break;
    case Control::Reload:
        if (down) Emit(Kind::Reload);
        break;
    case Control::Fire: Hold(m_Fire, source, down, Kind::FireDown, Kind::FireUp); break;
    case Control::Bomb: Hold(m_Bomb, source, down, Kind::BombDown, Kind::BombUp); break;
    }
}

void InputMapper::PadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value) {
    const Source source = PadSource(pad, kPadAxis + axis);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // Still the same side keeps its place among the held directions.
        Walk(source, value > kStickDeadZone ? 1.0f : value < -kStickDeadZone ? -1.0f : 0.0f);
    } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool held = m_Fire.IsHeldBy(source);
        if (!held && value > kTriggerPress) Press(Control::Fire, source, true);
        if (held && value < kTriggerRelease) Press(Control::Fire, source, false);
    }
}

void InputMapper::ReleasePad(SDL_JoystickID pad) {
    const auto fromPad = [pad](Source s) { return FromPad(s, pad); };
    if (m_Walk.ReleaseIf(fromPad)) m_Out.push_back({Kind::Move, m_Walk.x()});
    if (m_Fire.ReleaseIf(fromPad)) Emit(Kind::FireUp);
    if (m_Bomb.ReleaseIf(fromPad)) Emit(Kind::BombUp);
}

void InputMapper::Walk(Source source, float x) {
    if (m_Walk.Set(source, x)) m_Out.push_back({Kind::Move, m_Walk.x()});
}

void InputMapper::Hold(HeldControl& held, Source source, bool down, Kind onDown, Kind onUp) {
    if (down ? held.Press(source) : held.Release(source)) Emit(down ? onDown : onUp);
}

} // namespace Scrapfur
