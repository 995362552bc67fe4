/*
 * Small value types and scalar helpers for positions, rotations, colours and rectangles.
 * Operations return new values, apart from the compound assignments and SmoothDamp, which updates
 * the velocity passed to it. The vector and colour blends clamp through Mathf, and Quaternion
 * rotates vectors by way of Vector3::Cross. Angles in the interfaces are degrees and are converted
 * with the Mathf factors.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Far too small to serve as a comparison tolerance: 1.0f + Epsilon is still 1.0f. Approximately
// uses its own limits.
inline constexpr float Epsilon = 1.17549435e-38f;

// NaN fails both comparisons and comes back as NaN, so clamping does not clear it.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Zero counts as positive: Sign(0) is 1, so the result is not a test for "no movement".
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
/// True when the two values differ by less than a relative epsilon (with an absolute floor).
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: at 1000 it is 0.001, while below magnitude 1 it
    // stays at 0.000001, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself, not a sum, lets callers test arrival with ==. Steps of 3 from 0
    // to 10 give 3, 6, 9, 10. A negative maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}
/// Eases `current` towards `target` like a critically damped spring that settles in about
/// `smoothTime` seconds; `velocity` carries the spring's speed between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any x from zero up, so a long frame
    // cannot make the spring blow up. At x = 0.2 it gives 0.8189 against 0.8187.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.1: change is -10, temp -2, the new
    // velocity about 3.28 and the result about 0.17.
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        // The speed is cleared along with the snap, or the next call would carry on past the
        // target.
        result = target;
        velocity = 0.0f;
    }
    return result;
}
/// Wraps an angle in degrees to (-180, 180].
inline float WrapAngle(float degrees) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
    // enough: 270 becomes -90, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}
} // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        float m = magnitude();
        // Vectors too short to have a reliable direction give zero instead of a division by almost
        // nothing, so the result is not always of unit length.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(Vector2 a, Vector2 b) {
        // Cross and dot both scale with the two lengths, so the inputs need no normalising. From
        // (1, 0) to (0, 1) they are 1 and 0, which gives 90.
        return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * Mathf::Rad2Deg;
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // A Vector2 passed where a Vector3 is expected silently gets z = 0, so code that must keep a
    // depth has to pass z itself.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {} // NOLINT: implicit like the engine we mimic

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr operator Vector2() const { return {x, y}; } // NOLINT
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign: right() with up() gives
    // forward().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t outside 0 to 1 extrapolate: 1.5 lands half the distance beyond b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// Unit quaternion. Euler angles are in degrees, applied z, then x, then y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);

    Vector3 eulerAngles() const;
    // The conjugate equals the inverse only at unit length, so the quaternion must be normalised.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // In a * b the rotation b is applied first, then a, matching a * (b * v).
    Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(Vector3 v) const {
        // v' = v + 2w(u x v) + 2 u x (u x v), u = (x, y, z)
        Vector3 u{x, y, z};
        // Holds the doubled cross product that both terms share. For 90 degrees about z, (1, 0, 0)
        // gives t = (0, 1.414, 0); the w term adds (0, 1, 0), the last cross adds (-1, 0, 0), and
        // the result is (0, 1, 0).
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components, so q and its negation differ here although they are the same rotation.
    bool operator==(const Quaternion&) const = default;
};

struct Color {
    // Opaque white is the default because it leaves a colour unchanged when used as a tint.
    // Channels are not clamped to 0 to 1.
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Differs from the HTML name: ParseHtmlColor("yellow") gives (1, 1, 0). The same goes for
    // green, whose HTML form is darker.
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// Channel by channel: a tint applied to a colour.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // The minimum edges are inside and the maximum edges outside, so rectangles side by side do
    // not both claim a point on their shared edge. A rectangle of zero size contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
