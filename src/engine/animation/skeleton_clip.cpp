#include "engine/animation/skeleton_clip.h"

#include <algorithm>

namespace Engine {

namespace {

Vector2 Mix(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// The last key at or before `time` (the first key when `time` is earlier).
template <class T>
size_t KeyBefore(const std::vector<Keyframe<T>>& keys, float time) {
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

template <class T>
T Interpolate(const std::vector<Keyframe<T>>& keys, float time) {
    const size_t i = KeyBefore(keys, time);
    const Keyframe<T>& from = keys[i];
    // Handles times before the first key and past the last, so keys[i + 1] exists below.
    if (i + 1 == keys.size() || time <= from.time || from.curve == KeyCurve::Stepped) return from.value;
    const Keyframe<T>& to = keys[i + 1];
    float t = (time - from.time) / (to.time - from.time);
    // A quarter of the way, t = 0.25, becomes 0.0625 * 2.5 = 0.15625.
    if (from.curve == KeyCurve::Smooth) t = t * t * (3.0f - 2.0f * t);
    return Mix(from.value, to.value, t);
}

} // namespace

float SampleKeys(const std::vector<Keyframe<float>>& keys, float time) { return Interpolate(keys, time); }
Vector2 SampleKeys(const std::vector<Keyframe<Vector2>>& keys, float time) { return Interpolate(keys, time); }
Color SampleKeys(const std::vector<Keyframe<Color>>& keys, float time) { return Interpolate(keys, time); }
int SampleKeys(const std::vector<Keyframe<int>>& keys, float time) { return keys[KeyBefore(keys, time)].value; }

} // namespace Engine
