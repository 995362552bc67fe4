#pragma once

#include <vector>

namespace Scrapfur {

/// A curve through keys (time, value), straight between keys and flat beyond the first and the
/// last. An empty curve reads 0 everywhere.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    /// Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return m_Keys; }

private:
    std::vector<Key> m_Keys;
};

} // namespace Scrapfur
