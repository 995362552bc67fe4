/*
 * Carries camera shakes from sources to listeners through one channel per world. Listeners join it
 * when enabled and leave it when disabled; a source stamps a shake with the current game time and
 * hands it to each of them. Offset works from those start times alone, so Update only has to
 * discard finished shakes.
 */
#include "engine/camera/camera_impulse.h"

#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void ImpulseChannel::Add(CameraImpulseListener* listener) {
    if (std::find(m_Listeners.begin(), m_Listeners.end(), Ref<CameraImpulseListener>(listener)) == m_Listeners.end())
        m_Listeners.emplace_back(listener);
}

void ImpulseChannel::Remove(CameraImpulseListener* listener) {
    // Refs that no longer resolve are swept out along with the leaving listener.
    std::erase_if(m_Listeners, [&](const Ref<CameraImpulseListener>& r) { return !r || r.get() == listener; });
}

void CameraImpulseSource::GenerateImpulse(float force) {
    // With the default amplitude and direction, force 2 gives a velocity of (0, -0.16).
    Impulse impulse{direction.normalized() * (amplitude * force), Time::time(), duration};
    // A copy: a listener may leave the channel while receiving.
    std::vector<Ref<CameraImpulseListener>> listeners = ImpulseChannel::Of(world()).listeners();
    for (const auto& l : listeners)
        if (CameraImpulseListener* listener = l.get()) listener->Receive(impulse);
}

void CameraImpulseListener::Receive(const Impulse& impulse) {
    // Refusing durations of zero or less keeps the division in Offset defined.
    if (!isActiveAndEnabled() || impulse.duration <= 0) return;
    m_Impulses.push_back(impulse);
}

Vector2 CameraImpulseListener::Offset() const {
    float now = Time::time();
    Vector2 sum;
    for (const Impulse& i : m_Impulses) {
        float t = now - i.startTime;
        if (t < 0 || t >= i.duration) continue;
        // With duration 0.2 and frequency 15, t = 0.1 gives decay 0.5 and wave cos(3 pi) = -1:
        // half the kick, the opposite way.
        float decay = 1.0f - t / i.duration;
        float wave = std::cos(2.0f * std::numbers::pi_v<float> * frequency * t);
        sum = sum + i.velocity * (gain * decay * wave);
    }
    return sum;
}

void CameraImpulseListener::OnEnable() { ImpulseChannel::Of(world()).Add(this); }

void CameraImpulseListener::OnDisable() {
    ImpulseChannel::Of(world()).Remove(this);
    // Shakes cut off here do not resume when the listener is enabled again.
    m_Impulses.clear();
}

void CameraImpulseListener::Update() {
    float now = Time::time();
    std::erase_if(m_Impulses, [&](const Impulse& i) { return now - i.startTime >= i.duration; });
}

} // namespace Engine
