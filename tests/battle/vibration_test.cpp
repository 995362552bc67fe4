#include "battle/weapon/vibration.h"
#include "engine/platform/device_vibration.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

namespace {

struct CountingDevice final : Engine::IVibrationDevice {
    bool CanVibrate() const override { return true; }
    void Vibrate() override { ++shakes; }
    int shakes = 0;
};

} // namespace

// The rocket shot's vibration reaches the world's device (a controller's rumble on the desktop)
// unless the settings' vibration switch is on; every request is counted all the same.
TEST(Vibration, ShakesTheDeviceUnlessTheSwitchSaysNo) {
    TempPrefs prefs;
    Testing::TestWorld w;
    VantaFramework::AudioManager* audio = VantaFramework::Korvo::Audio();
    audio->Init();

    Vibration::Vibrate(); // no device: nothing to shake, nothing goes wrong
    CountingDevice pad;
    Engine::DeviceVibration::Install(w.world(), &pad);
    Vibration::Vibrate();
    EXPECT_EQ(pad.shakes, 1);
    audio->SetIsMuteShake(true);
    Vibration::Vibrate();
    EXPECT_EQ(pad.shakes, 1);
    audio->SetIsMuteShake(false);
    Vibration::Vibrate();
    EXPECT_EQ(pad.shakes, 2);
    EXPECT_EQ(Vibration::requestCount(), 4);
    Engine::DeviceVibration::Install(w.world(), nullptr);
    Vibration::Vibrate();
    EXPECT_EQ(pad.shakes, 2);
}
