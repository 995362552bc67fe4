#pragma once

#include "engine/core/math.h"

#include <initializer_list>
#include <vector>

namespace Engine {

/// A float over time through keys, straight between keys and flat beyond the first and the
/// last. An empty curve reads 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    /// Keys in any order; they are sorted by time.
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

/// A colour over time through keys, blended straight between keys (alpha too) and flat beyond
/// the ends. An empty gradient reads white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// Keys in any order; they are sorted by time.
    Gradient(std::initializer_list<Key> keys) : Gradient(std::vector<Key>(keys)) {}
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

} // namespace Engine
