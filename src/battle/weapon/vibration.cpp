/*
 * Counts each vibration request and passes it to the current world's device unless there is no
 * world or the shake is muted.
 */
#include "battle/weapon/vibration.h"

#include "engine/platform/device_vibration.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

namespace {

int g_Requests = 0;

} // namespace

void Vibration::Vibrate() {
    // The static registers the hook at the first call only, so repeated requests don't pile up
    // hooks.
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] { g_Requests = 0; }), true);
    ++g_Requests;
    Engine::World* world = Engine::World::TryCurrent();
    if (!world || VantaFramework::Korvo::Audio()->isMuteShake()) return;
    Engine::DeviceVibration::Vibrate(*world);
}

int Vibration::requestCount() { return g_Requests; }

} // namespace Scrapfur
