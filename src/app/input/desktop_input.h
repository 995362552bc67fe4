#pragma once

#include "app/input/control_action.h"
#include "app/input/input_mapper.h"
#include "engine/platform/device_vibration.h"

#include "engine/core/math.h"

#include <SDL.h>

#include <functional>
#include <unordered_map>

namespace Scrapfur {

class PlayerControls;

/// Keyboard and game controllers on the battle controls. The window loop hands it every event;
/// it opens controllers as they are plugged in (SDL reports the ones present at start-up the
/// same way) and closes them when unplugged. It presses the same handlers as the on-screen
/// controls (as one holder, PlayerControls::kDesktop), so the connected fighter, the match status
/// and the fighter's own rules decide, and a finger on the same control does not fight it.
/// It is also the device that vibrates: a short rumble on every open controller that has motors.
class DesktopInput final : public Engine::IVibrationDevice {
public:
    /// One rumble: both motors (the low-frequency one stronger, a thump) for a moment.
    static constexpr Uint16 kRumbleLow = 0xC000;
    static constexpr Uint16 kRumbleHigh = 0x6000;
    static constexpr Uint32 kRumbleMillis = 150;

    explicit DesktopInput(PlayerControls& controls) : m_Controls(controls) {}
    ~DesktopInput() override;
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    void HandleEvent(const SDL_Event& event);
    /// Presses the handler that `action` stands for.
    void Apply(const ControlAction& action);

    /// The mouse pointer and a controller's right stick aim the player's gun while the aim
    /// setting says so; false (the autopilot's runs) keeps the automatic aim whatever it says.
    bool aimByHand = true;
    /// Window points to the game view's screen pixels, for the mouse aim; none: no mouse aim.
    std::function<Engine::Vector2(Engine::Vector2)> toScreen;

    int openControllers() const { return static_cast<int>(m_Pads.size()); }

    bool CanVibrate() const override;
    void Vibrate() override;

private:
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID pad);

    PlayerControls& m_Controls;
    InputMapper m_Mapper;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> m_Pads;
};

} // namespace Scrapfur
