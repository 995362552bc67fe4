/*
 * Draws random picks without repeats, either a whole range shuffled at once or one element at a
 * time out of the caller's list.
 */
#include "framework/core/emathf.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include <cstdint>

namespace VantaFramework {

std::vector<int> EMathf::GetIndexRandomNum(int minValue, int maxValue) {
    if (maxValue <= minValue) return {};
    // Its own generator, seeded from the engine's: a seeded run shuffles the same way every time.
    Engine::RandomGenerator& global = Engine::Random::Global();
    uint64_t seed = (static_cast<uint64_t>(global.NextU32()) << 32) | global.NextU32();
    Engine::RandomGenerator random(seed);
    int count = maxValue - minValue;
    std::vector<int> pool(count);
    for (int i = 0; i < count; ++i) pool[i] = minValue + i;
    std::vector<int> result(count);
    for (int i = 0; i < count; ++i) {
        int last = count - 1 - i;
        // Draws from the part of the pool not used yet, then fills the gap with its last element.
        // For 5 to 8 the pool is {5, 6, 7}; drawing j = 0 gives 5 and moves 7 to the front,
        // leaving {7, 6} for the next draw.
        int j = random.Range(0, last + 1);
        result[i] = pool[j];
        pool[j] = pool[last];
    }
    return result;
}

int EMathf::GetRandomIndex(std::vector<int>& values) {
    if (values.empty()) {
        Engine::Log::Error("EMathf.GetRandomIndex: the list is empty");
        return 0;
    }
    int index = Engine::Random::Range(0, static_cast<int>(values.size()));
    int value = values[index];
    // Later elements move down and keep their order. As the list shrinks, repeated calls hand out
    // each element once.
    values.erase(values.begin() + index);
    return value;
}

} // namespace VantaFramework
