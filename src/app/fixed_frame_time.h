#pragma once

#include "engine/core/time.h"

namespace Scrapfur {

/// The window's clock: every frame is exactly one fixed step of game time, whatever the display
/// does, so a match in the window plays the same way for the same inputs and its replay can
/// reproduce it. The window paces the frames to real time; the wall clock is the system's.
class FixedFrameTime final : public Engine::TimeSource {
public:
    double RealSeconds() override { return m_Seconds; }
    int64_t UtcMillis() override { return m_System.UtcMillis(); }
    /// The next frame's time; called once before each frame.
    void Advance() { m_Seconds += Engine::Clock::kFixedDelta; }
    /// Frames per second of real time that keep the game at its own speed.
    static constexpr double kFramesPerSecond = 1.0 / Engine::Clock::kFixedDelta;

private:
    double m_Seconds = 0;
    Engine::SystemTimeSource m_System;
};

} // namespace Scrapfur
