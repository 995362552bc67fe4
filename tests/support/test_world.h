#pragma once

#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <memory>

namespace Testing {

/// A world on a manual clock: each Step advances real time by `dt` and runs one frame.
class TestWorld {
public:
    explicit TestWorld(int64_t utcMillis = 1'767'225'600'000);

    Engine::World& world() { return *m_World; }
    Engine::ManualTimeSource& time() { return *m_Time; }
    const Engine::Clock& clock() const { return m_World->clock(); }

    void Step(int frames = 1, double dt = 0.02);
    /// Runs frames of `dt` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double dt = 0.02);

private:
    Engine::ManualTimeSource* m_Time;
    std::unique_ptr<Engine::World> m_World;
};

} // namespace Testing
