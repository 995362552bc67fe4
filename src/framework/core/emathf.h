#pragma once

#include <vector>

namespace VantaFramework {

/// Random selection helpers.
class EMathf {
public:
    EMathf() = delete;

    /// minValue, minValue + 1, ... maxValue - 1 in a uniformly shuffled order; empty when
    /// maxValue <= minValue. Draws from its own generator, seeded from the engine's global one
    /// (a clock seed would make seeded matches differ).
    static std::vector<int> GetIndexRandomNum(int minValue, int maxValue);
    /// Removes a uniformly chosen element (engine's global generator) and returns it. An empty
    /// list logs an error and gives 0.
    static int GetRandomIndex(std::vector<int>& values);
};

} // namespace VantaFramework
