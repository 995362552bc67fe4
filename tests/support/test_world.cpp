#include "support/test_world.h"

namespace Testing {

TestWorld::TestWorld(int64_t utcMillis) {
    auto source = std::make_unique<Engine::ManualTimeSource>(utcMillis);
    m_Time = source.get();
    m_World = std::make_unique<Engine::World>(std::move(source));
    m_World->Tick(); // frame 1 has a zero delta; tests start from a running loop
}

void TestWorld::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        m_Time->Advance(dt);
        m_World->Tick();
    }
}

void TestWorld::StepSeconds(double seconds, double dt) { Step(static_cast<int>(seconds / dt + 0.5), dt); }

} // namespace Testing
