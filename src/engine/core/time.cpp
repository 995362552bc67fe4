/*
 * Supplies real time from the steady clock and wall time from the system clock, and forwards the
 * static getters to the current world's clock. Nothing is cached here, so a value changes as soon
 * as that world's clock does, and a current world is needed for every static call.
 */
#include "engine/core/time.h"

#include "engine/scene/world.h"

#include <chrono>

namespace Engine {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SystemTimeSource::SystemTimeSource() : m_Start(SteadySeconds()) {}

double SystemTimeSource::RealSeconds() { return SteadySeconds() - m_Start; }

int64_t SystemTimeSource::UtcMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Kept as double in the clock and narrowed only here, so rounding does not build up in the running
// total.
float Time::time() { return static_cast<float>(World::Current().clock().time); }
float Time::deltaTime() { return World::Current().clock().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Current().clock().realtimeSinceStartup); }
float Time::timeScale() { return World::Current().clock().timeScale; }
// Negative scales become 0, which keeps game time from running backwards.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return World::Current().clock().frameCount; }
int64_t Time::UtcNowMillis() { return World::Current().timeSource().UtcMillis(); }

} // namespace Engine
