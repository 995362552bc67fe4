#include "app/input/desktop_input.h"

#include "battle/hud/player_controls.h"
#include "engine/core/log.h"

#include <string>

namespace Scrapfur {

DesktopInput::~DesktopInput() {
    for (auto& [pad, controller] : m_Pads) SDL_GameControllerClose(controller);
}

void DesktopInput::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
    for (const ControlAction& action : m_Mapper.Map(event)) Apply(action);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) CloseController(event.cdevice.which);
}

void DesktopInput::Apply(const ControlAction& action) {
    using Kind = ControlAction::Kind;
    switch (action.kind) {
    case Kind::Move: m_Controls.MoveDir({action.moveX, 0}, PlayerControls::kDesktop); break;
    case Kind::FireDown: m_Controls.OnShoot(true, PlayerControls::kDesktop); break;
    case Kind::FireUp: m_Controls.OnShoot(false, PlayerControls::kDesktop); break;
    case Kind::Jump: m_Controls.OnJumpDown(); break;
    case Kind::Grenade: m_Controls.OnGrenadeDown(); break;
    case Kind::Reload: m_Controls.OnReloadDown(); break;
    case Kind::BombDown: m_Controls.OnInstallBomb(PlayerControls::kDesktop); break;
    case Kind::BombUp: m_Controls.OnCancelInstallBomb(PlayerControls::kDesktop); break;
    }
}

bool DesktopInput::CanVibrate() const {
    for (const auto& [pad, controller] : m_Pads)
        if (SDL_GameControllerHasRumble(controller)) return true;
    return false;
}

void DesktopInput::Vibrate() {
    for (const auto& [pad, controller] : m_Pads)
        if (SDL_GameControllerHasRumble(controller))
            SDL_GameControllerRumble(controller, kRumbleLow, kRumbleHigh, kRumbleMillis);
}

void DesktopInput::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Engine::Log::Warning("Game controller " + std::to_string(deviceIndex) + " cannot be opened: " + SDL_GetError());
        return;
    }
    const SDL_JoystickID pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!m_Pads.emplace(pad, controller).second) {
        SDL_GameControllerClose(controller); // already open: SDL counts the second open
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    Engine::Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void DesktopInput::CloseController(SDL_JoystickID pad) {
    const auto it = m_Pads.find(pad);
    if (it == m_Pads.end()) return;
    SDL_GameControllerClose(it->second);
    m_Pads.erase(it);
    Engine::Log::Info("Game controller disconnected");
}

} // namespace Scrapfur
