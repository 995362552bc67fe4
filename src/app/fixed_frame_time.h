#pragma once

#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Scrapfur {

/// The window's clock: game time moves only in fixed steps, whatever the display does, so a match
/// in the window plays the same way for the same inputs and its replay can reproduce it. The
/// window paces the frames to real time; the wall clock is the system's.
class FixedFrameTime final : public Engine::TimeSource {
public:
    double RealSeconds() override { return m_Seconds; }
    int64_t UtcMillis() override { return m_System.UtcMillis(); }
    /// The next step's time; called once before each step.
    void Advance() { m_Seconds += Engine::Clock::kFixedDelta; }
    /// Steps per second of real time that keep the game at its own speed: also the most frames a
    /// second the window shows, since a frame without a step would show nothing new.
    static constexpr double kFramesPerSecond = 1.0 / Engine::Clock::kFixedDelta;

private:
    double m_Seconds = 0;
    Engine::SystemTimeSource m_System;
};

/// How many fixed steps each window frame runs so game time follows real time at whatever rate
/// the frames come (50, 30 or 10 a second): at least one, more when real time ran ahead. A frame
/// takes at most the steps its rate needs plus `kCatchUpSteps`; when the machine falls further
/// behind the game slows down rather than jumping.
class FrameSteps {
public:
    /// Steps beyond the rate's own a frame may catch up with (0.08 s of game time).
    static constexpr std::int64_t kCatchUpSteps = 4;

    /// Steps for the frame beginning at `realSeconds` (monotonic, from the first frame) while the
    /// frames come `fps` a second.
    std::int64_t Next(double realSeconds, double fps) {
        const auto due = static_cast<std::int64_t>(realSeconds / Engine::Clock::kFixedDelta);
        const std::int64_t most = StepsPerFrame(fps) + kCatchUpSteps;
        const std::int64_t count = std::clamp<std::int64_t>(due - m_Steps, 1, most);
        m_Steps = std::max(m_Steps + count, due - most);
        return count;
    }

    /// The steps one frame holds at `fps` frames a second, rounded up (past the float step's
    /// rounding).
    static std::int64_t StepsPerFrame(double fps) {
        const double exact = FixedFrameTime::kFramesPerSecond / (fps > 0 ? fps : FixedFrameTime::kFramesPerSecond);
        return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(exact - 1e-4)));
    }

private:
    std::int64_t m_Steps = 0;
};

} // namespace Scrapfur
