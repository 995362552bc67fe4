#pragma once

#include "engine/scene/world.h"

namespace Engine {

/// Something that can shake in the player's hands: on the desktop, the game controllers that
/// have rumble motors.
class IVibrationDevice {
public:
    virtual ~IVibrationDevice() = default;
    /// At least one connected device can vibrate now.
    virtual bool CanVibrate() const = 0;
    /// One short shake on every device that can; nothing without one.
    virtual void Vibrate() = 0;
};

/// The world's vibration device, installed by whoever owns it (the window app's input) for as
/// long as it lives. Without one nothing vibrates, as in headless runs and tests.
class DeviceVibration final : public WorldSubsystem {
public:
    /// Replaces the world's device; nullptr uninstalls it. The device outlives its install.
    static void Install(World& world, IVibrationDevice* device);
    static bool CanVibrate(World& world);
    static void Vibrate(World& world);

private:
    IVibrationDevice* m_Device = nullptr;
};

} // namespace Engine
