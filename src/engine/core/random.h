#pragma once

#include <array>
#include <cstdint>

namespace Engine {

/// A small, fast, seedable generator (xoshiro128**) whose sequence is the same on every
/// platform, so a seed on the command line makes a whole match repeatable.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0x5EEDu) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    /// Uniform in [0, 1).
    double NextDouble();
    /// Integer in [min, max) — max exclusive; returns min when max <= min.
    int Range(int min, int max);
    /// Float in [min, max] — max inclusive.
    float Range(float min, float max);
    /// Float in [0, 1], both ends inclusive.
    float Value();

    /// The whole state, to carry a sequence on elsewhere (a replay picks it up where the
    /// recording was).
    using State = std::array<uint32_t, 4>;
    State state() const { return {m_State[0], m_State[1], m_State[2], m_State[3]}; }
    void SetState(const State& state) {
        for (int i = 0; i < 4; ++i) m_State[i] = state[i];
    }

private:
    uint32_t m_State[4];
};

/// The engine's global generator. Game code draws from it, never from its own.
class Random {
public:
    static void InitState(uint64_t seed) { Global().Seed(seed); }
    static int Range(int min, int max) { return Global().Range(min, max); }
    static float Range(float min, float max) { return Global().Range(min, max); }
    static float value() { return Global().Value(); }
    static RandomGenerator& Global();
};

} // namespace Engine
