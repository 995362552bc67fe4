#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

/// Index of the first key after `time`; 0 or size() when the time lies beyond an end.
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float time) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<size_t>(it - keys.begin());
}

template <class Key>
float Fraction(const Key& a, const Key& b, float time) {
    float span = b.time - a.time;
    return span > 0 ? (time - a.time) / span : 1.0f;
}

} // namespace

Curve::Curve(std::vector<Key> keys) : m_Keys(std::move(keys)) { SortKeys(m_Keys); }

float Curve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    size_t i = UpperKey(m_Keys, time);
    if (i == 0) return m_Keys.front().value;
    if (i == m_Keys.size()) return m_Keys.back().value;
    const Key& a = m_Keys[i - 1];
    const Key& b = m_Keys[i];
    return Mathf::Lerp(a.value, b.value, Fraction(a, b, time));
}

Gradient::Gradient(std::vector<Key> keys) : m_Keys(std::move(keys)) { SortKeys(m_Keys); }

Color Gradient::Evaluate(float time) const {
    if (m_Keys.empty()) return Color::white();
    size_t i = UpperKey(m_Keys, time);
    if (i == 0) return m_Keys.front().color;
    if (i == m_Keys.size()) return m_Keys.back().color;
    const Key& a = m_Keys[i - 1];
    const Key& b = m_Keys[i];
    return Color::Lerp(a.color, b.color, Fraction(a, b, time));
}

} // namespace Engine
