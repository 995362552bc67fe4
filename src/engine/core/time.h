#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

namespace Engine {

/// Where real time and the wall clock come from. The game uses the system source; tests and
/// the headless runner use a manual one that they advance themselves.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// Seconds since an arbitrary start, monotonic.
    virtual double RealSeconds() = 0;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t UtcMillis() = 0;
};

class SystemTimeSource final : public TimeSource {
public:
    SystemTimeSource();
    double RealSeconds() override;
    int64_t UtcMillis() override;

private:
    double m_Start;
};

/// Real time and wall clock move only when Advance is called; both move together.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(int64_t utcMillis = 1'767'225'600'000) : m_Utc(utcMillis) {}
    double RealSeconds() override { return m_Real; }
    int64_t UtcMillis() override { return m_Utc + ElapsedMillis(); }
    void Advance(double seconds) { m_Real += seconds; }
    /// Sets the wall clock reading for the current real time.
    void SetUtcMillis(int64_t utcMillis) { m_Utc = utcMillis - ElapsedMillis(); }

private:
    /// Rounded, not truncated: fifty steps of 0.02 s sum to 0.99999... and must read 1000 ms.
    int64_t ElapsedMillis() const { return std::llround(m_Real * 1000.0); }

    double m_Real = 0.0;
    int64_t m_Utc;
};

/// The clock of one running world: game time (scaled), frame deltas, real time, frame count.
struct Clock {
    static constexpr float kFixedDelta = 0.02f;
    /// Longest game step one frame may take; a long stall does not replay minutes of physics.
    static constexpr float kMaxDelta = 0.3333333f;

    float timeScale = 1.0f;
    double time = 0.0;         // scaled game seconds since start-up
    double unscaledTime = 0.0; // unscaled game seconds since start-up
    double fixedTime = 0.0;    // game time of the last fixed step
    float deltaTime = 0.0f;    // scaled delta of this frame (fixed delta inside fixed steps)
    float unscaledDeltaTime = 0.0f;
    float frameDeltaTime = 0.0f; // scaled delta of this frame, even inside fixed steps
    double realtimeSinceStartup = 0.0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

/// Read access to the current world's clock, for game code.
class Time {
public:
    static float time();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return Clock::kFixedDelta; }
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    /// Wall clock, milliseconds since the Unix epoch, UTC.
    static int64_t UtcNowMillis();
};

} // namespace Engine
