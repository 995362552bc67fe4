#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

#include <functional>

namespace Engine {

namespace TweenMath {
// Exact at both ends (a at 0, b at 1), unclamped between so back and elastic eases overshoot.
template <class V>
V Mix(V a, V b, float t) {
    return a * (1.0f - t) + b * t;
}
inline Color Mix(Color a, Color b, float t) {
    return {a.r * (1.0f - t) + b.r * t, a.g * (1.0f - t) + b.g * t, a.b * (1.0f - t) + b.b * t,
            a.a * (1.0f - t) + b.a * t};
}
template <class V>
V Add(V a, V b) {
    return a + b;
}
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
/// a + (b - a) * steps: where an incremental loop starts after `steps` loops.
template <class V>
V Advance(V a, V b, float steps) {
    return a + (b - a) * steps;
}
inline Color Advance(Color a, Color b, float steps) {
    return {a.r + (b.r - a.r) * steps, a.g + (b.g - a.g) * steps, a.b + (b.b - a.b) * steps, a.a + (b.a - a.a) * steps};
}
} // namespace TweenMath

/// Drives one value from a start to an end. With a getter, the start is the property's value
/// when the tween starts; without one (value tweens) the start is given.
template <class V>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;

    PropertyTween(const Object* target, Getter get, Setter set, V to, float duration)
        : m_Get(std::move(get)), m_Set(std::move(set)), m_End(to) {
        SetTarget(target);
        SetDuration(duration);
    }
    PropertyTween(V from, V to, float duration, Setter set) : m_Set(std::move(set)), m_Start(from), m_End(to) {
        SetDuration(duration);
    }

    void From() override {
        if (!IsActive() || !TargetsAlive()) return;
        if (m_Initialized) {
            Log::Warning("From() must be set before the tween starts");
            return;
        }
        V current = m_Get ? m_Get() : m_Start;
        m_Start = m_Relative ? TweenMath::Add(current, m_End) : m_End;
        m_End = current;
        m_Initialized = true;
        m_Set(m_Start);
    }

    void Release() override {
        TweenCore::Release();
        m_Get = nullptr;
        m_Set = nullptr;
    }

protected:
    void Startup() override {
        if (m_Get) m_Start = m_Get();
        if (m_Relative) m_End = TweenMath::Add(m_Start, m_End);
    }
    void ApplyEased(float eased, int64_t loop) override {
        if (m_LoopType == LoopType::Incremental && loop > 0) {
            auto steps = static_cast<float>(loop);
            m_Set(TweenMath::Mix(TweenMath::Advance(m_Start, m_End, steps),
                                 TweenMath::Advance(m_Start, m_End, steps + 1.0f), eased));
        } else {
            m_Set(TweenMath::Mix(m_Start, m_End, eased));
        }
    }
    void ApplyStart() override { m_Set(m_Start); }

private:
    Getter m_Get;
    Setter m_Set;
    V m_Start{};
    V m_End;
};

} // namespace Engine
