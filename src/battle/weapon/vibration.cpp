#include "battle/weapon/vibration.h"

#include "engine/scene/world.h"

namespace Scrapfur {

namespace {

int g_Requests = 0;

} // namespace

void Vibration::Vibrate() {
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] { g_Requests = 0; }), true);
    ++g_Requests;
}

int Vibration::requestCount() { return g_Requests; }

} // namespace Scrapfur
