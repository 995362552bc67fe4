/*
 * Forwards vibration calls to the device stored in the world. Install creates the subsystem when
 * needed, while the other calls only look it up and do nothing, or answer false, without a device.
 */
#include "engine/platform/device_vibration.h"

namespace Engine {

void DeviceVibration::Install(World& world, IVibrationDevice* device) {
    world.GetOrAddSubsystem<DeviceVibration>().m_Device = device;
}

bool DeviceVibration::CanVibrate(World& world) {
    const DeviceVibration* self = world.GetSubsystem<DeviceVibration>();
    return self && self->m_Device && self->m_Device->CanVibrate();
}

void DeviceVibration::Vibrate(World& world) {
    DeviceVibration* self = world.GetSubsystem<DeviceVibration>();
    if (self && self->m_Device) self->m_Device->Vibrate();
}

} // namespace Engine
