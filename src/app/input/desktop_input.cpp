/*
 * Passes SDL events to the battle controls and looks after the open game controllers. HandleEvent
 * settles the aim mode, has the mapper turn the event into actions and gives each to Apply, which
 * calls the matching handler. An open controller sits in m_Pads from OpenController until
 * CloseController or the destructor, and the vibration methods walk the same map.
 */
#include "app/input/desktop_input.h"

#include "battle/hud/player_controls.h"
#include "data/settings/player_options.h"
#include "engine/core/log.h"

#include <string>

namespace Scrapfur {

DesktopInput::~DesktopInput() {
    for (auto& [pad, controller] : m_Pads) SDL_GameControllerClose(controller);
}

void DesktopInput::HandleEvent(const SDL_Event& event) {
    // In an added event this field is a device index, in a removed event an instance id; that is
    // why the open and close methods take different types.
    if (event.type == SDL_CONTROLLERDEVICEADDED) OpenController(event.cdevice.which);
    const bool byHand = aimByHand && PlayerOptions::aimMode() == AimMode::Mouse;
    // The setting may have changed on the settings page since the last aim.
    if (!byHand && m_Controls.aimsByHand()) m_Controls.AimAutomatically();
    // Motion that SDL makes up from touches is left out, so a finger on the on-screen controls
    // does not move the aim.
    if (byHand && event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID && toScreen)
        m_Controls.AimAtScreen(toScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
    // Set before mapping, because the mapper reads it for a right button press in this same event.
    m_Mapper.rightMouseFires = byHand;
    for (const ControlAction& action : m_Mapper.Map(event)) Apply(action);
    // Comes last: the mapper has by now let go of what this controller held, and those releases
    // have been applied.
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
    case Kind::ScoreboardDown: m_Controls.OnScoreboard(true); break;
    case Kind::ScoreboardUp: m_Controls.OnScoreboard(false); break;
    case Kind::Aim:
        // Asked again here because Apply can also be called directly, without HandleEvent's check.
        if (aimByHand && PlayerOptions::aimMode() == AimMode::Mouse) m_Controls.AimAlong({action.aimX, action.aimY});
        break;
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
    // Device indexes shift as controllers come and go, so the map is keyed by the instance id,
    // which is also what the removal event carries.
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
    // A controller that could not be opened has no entry, yet its removal is still reported.
    if (it == m_Pads.end()) return;
    SDL_GameControllerClose(it->second);
    m_Pads.erase(it);
    Engine::Log::Info("Game controller disconnected");
}

} // namespace Scrapfur
