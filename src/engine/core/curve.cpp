/*
 * Evaluates keyed curves and gradients through one shared sampler. The constructors sort the keys
 * by time, and the binary search in Sample relies on that order. Each Evaluate supplies the result
 * for an empty list, the key member to read and the blend.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// The value at `time`: straight between the keys around it, flat beyond the ends.
template <class Key, class Value, class Blend>
Value Sample(const std::vector<Key>& keys, float time, Value empty, Value Key::*value, Blend blend) {
    if (keys.empty()) return empty;
    // Finds the first key strictly later than `time`. The sort is stable, so of keys sharing a
    // time the last given wins there: with values 10 then 20 at time 1, Evaluate(1) gives 20.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (it == keys.begin()) return keys.front().*value;
    if (it == keys.end()) return keys.back().*value;
    const Key& a = *(it - 1);
    const Key& b = *it;
    float span = b.time - a.time;
    return blend(a.*value, b.*value, span > 0 ? (time - a.time) / span : 1.0f);
}

} // namespace

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) { SortKeys(m_Keys); }

float Curve::Evaluate(float time) const {
    return Sample(m_Keys, time, 0.0f, &Key::value, [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) { SortKeys(m_Keys); }

Color Gradient::Evaluate(float time) const {
    return Sample(m_Keys, time, Color::white(), &Key::color,
                  [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
}

} // namespace Engine
