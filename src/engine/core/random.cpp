#include "engine/core/random.h"

namespace Engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

} // namespace

void RandomGenerator::Seed(uint64_t seed) {
    uint64_t s = seed;
    uint64_t a = SplitMix(s), b = SplitMix(s);
    m_State[0] = static_cast<uint32_t>(a);
    m_State[1] = static_cast<uint32_t>(a >> 32);
    m_State[2] = static_cast<uint32_t>(b);
    m_State[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would only ever yield zeros, since the step uses just XOR, shifts and
    // rotation.
    if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0) m_State[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
    uint32_t result = Rotl(m_State[1] * 5, 7) * 9;
    uint32_t t = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 11);
    return result;
}

double RandomGenerator::NextDouble() { return NextU32() * (1.0 / 4294967296.0); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because max - min can exceed int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales the draw by its high bits: with span 10, a draw of 0x80000000 gives 5. An empty range
    // returns earlier without using a draw.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextU32()) * span) >> 32));
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomGenerator::Value() { return static_cast<float>(NextU32() / 4294967295.0); }

RandomGenerator& Random::Global() {
    static RandomGenerator generator;
    return generator;
}

} // namespace Engine
