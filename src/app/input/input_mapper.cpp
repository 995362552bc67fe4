#include "app/input/input_mapper.h"

#include <algorithm>

namespace Scrapfur {

namespace {

using Kind = ControlAction::Kind;

constexpr uint64_t kMouse = 1ull << 40;
constexpr uint64_t kPad = 2ull << 40;
/// Stick and trigger codes sit above the button codes of a controller.
constexpr uint64_t kPadAxis = 0x80;

uint64_t PadSource(SDL_JoystickID pad, uint64_t code) {
    return kPad | (static_cast<uint64_t>(static_cast<uint32_t>(pad)) << 8) | code;
}

bool FromPad(uint64_t source, SDL_JoystickID pad) { return (source | 0xff) == (PadSource(pad, 0) | 0xff); }

} // namespace

std::vector<ControlAction> InputMapper::Map(const SDL_Event& event) {
    m_Out.clear();
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!event.key.repeat) Key(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        Mouse(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        PadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        PadAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ReleasePad(event.cdevice.which);
        break;
    default:
        break;
    }
    return m_Out;
}

void InputMapper::Key(SDL_Scancode key, bool down) {
    const Source source = key;
    switch (key) {
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT:
        down ? PressWalk(source, -1) : ReleaseWalk(source);
        break;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT:
        down ? PressWalk(source, 1) : ReleaseWalk(source);
        break;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_UP:
        if (down) Emit(Kind::Jump);
        break;
    case SDL_SCANCODE_J:
        Hold(m_Fire, source, down, Kind::FireDown, Kind::FireUp);
        break;
    case SDL_SCANCODE_K:
        if (down) Emit(Kind::Grenade);
        break;
    case SDL_SCANCODE_R:
        if (down) Emit(Kind::Reload);
        break;
    case SDL_SCANCODE_E:
        Hold(m_Bomb, source, down, Kind::BombDown, Kind::BombUp);
        break;
    default:
        break;
    }
}

void InputMapper::Mouse(const SDL_MouseButtonEvent& button, bool down) {
    // A touch reaches the on-screen controls itself; its mouse copy must not fire as well.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Hold(m_Fire, kMouse | button.button, down, Kind::FireDown, Kind::FireUp);
}

void InputMapper::PadButton(SDL_JoystickID pad, uint8_t button, bool down) {
    const Source source = PadSource(pad, button);
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        down ? PressWalk(source, -1) : ReleaseWalk(source);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        down ? PressWalk(source, 1) : ReleaseWalk(source);
        break;
    case SDL_CONTROLLER_BUTTON_A:
        if (down) Emit(Kind::Jump);
        break;
    case SDL_CONTROLLER_BUTTON_X:
        Hold(m_Fire, source, down, Kind::FireDown, Kind::FireUp);
        break;
    case SDL_CONTROLLER_BUTTON_B:
        if (down) Emit(Kind::Grenade);
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        if (down) Emit(Kind::Reload);
        break;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        Hold(m_Bomb, source, down, Kind::BombDown, Kind::BombUp);
        break;
    default:
        break;
    }
}

void InputMapper::PadAxis(SDL_JoystickID pad, uint8_t axis, int16_t value) {
    const Source source = PadSource(pad, kPadAxis + axis);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const float x = value > kStickDeadZone ? 1.0f : value < -kStickDeadZone ? -1.0f : 0.0f;
        const auto held = std::find_if(m_Walks.begin(), m_Walks.end(), [&](const Walk& w) { return w.source == source; });
        if (held != m_Walks.end() && held->x == x) return;  // still the same side: keeps its place
        x == 0 ? ReleaseWalk(source) : PressWalk(source, x);
    } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const bool held = std::find(m_Fire.begin(), m_Fire.end(), source) != m_Fire.end();
        if (!held && value > kTriggerPress) Hold(m_Fire, source, true, Kind::FireDown, Kind::FireUp);
        if (held && value < kTriggerRelease) Hold(m_Fire, source, false, Kind::FireDown, Kind::FireUp);
    }
}

void InputMapper::ReleasePad(SDL_JoystickID pad) {
    std::erase_if(m_Walks, [&](const Walk& w) { return FromPad(w.source, pad); });
    UpdateWalk();
    for (auto [held, up] : {std::pair{&m_Fire, Kind::FireUp}, std::pair{&m_Bomb, Kind::BombUp}}) {
        const bool wasHeld = !held->empty();
        std::erase_if(*held, [&](Source s) { return FromPad(s, pad); });
        if (wasHeld && held->empty()) Emit(up);
    }
}

void InputMapper::PressWalk(Source source, float x) {
    std::erase_if(m_Walks, [&](const Walk& w) { return w.source == source; });
    m_Walks.push_back({source, x});
    UpdateWalk();
}

void InputMapper::ReleaseWalk(Source source) {
    std::erase_if(m_Walks, [&](const Walk& w) { return w.source == source; });
    UpdateWalk();
}

void InputMapper::Hold(std::vector<Source>& held, Source source, bool down, Kind onDown, Kind onUp) {
    const bool present = std::find(held.begin(), held.end(), source) != held.end();
    if (down && !present) {
        held.push_back(source);
        if (held.size() == 1) Emit(onDown);
    } else if (!down && present) {
        std::erase(held, source);
        if (held.empty()) Emit(onUp);
    }
}

void InputMapper::UpdateWalk() {
    const float x = m_Walks.empty() ? 0.0f : m_Walks.back().x;
    if (x == m_MoveX) return;
    m_MoveX = x;
    m_Out.push_back({Kind::Move, x});
}

} // namespace Scrapfur
