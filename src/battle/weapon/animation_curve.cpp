/*
 * Sorts the keys once so that Evaluate can find the surrounding pair by binary search and
 * interpolate between them.
 */
#include "battle/weapon/animation_curve.h"

#include <algorithm>

namespace Scrapfur {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The time now lies strictly between the end keys, so next has a key before it and is never
    // the end. Keys (0, 0) and (2, 10) give 2.5 at 0.5.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

} // namespace Scrapfur
