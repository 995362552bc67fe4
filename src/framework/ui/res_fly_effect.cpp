/*
 * Plays a burst of particles and then steers them to a target, using two cooperating parts. Play
 * resets the counters, emits the burst and starts the FlyIn routine, which releases one particle
 * at a time by raising m_ActiveCount. Update moves the released ones through MoveFlying, which
 * counts arrivals in m_Arrived. The two counters are all that tells the parts which particles are
 * in flight, so they must be reset together for each play.
 */
#include "framework/ui/res_fly_effect.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/particles/particle_system.h"
#include "framework/core/korvo.h"

#include <algorithm>
#include <span>
#include <string>

namespace VantaFramework {

namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kReleaseInterval = 0.015f;
constexpr float kAfterLastRelease = 0.25f;
constexpr float kFlightSpeed = 5;          // share of the way per second of frame time
constexpr float kArrivedSqrDistance = 100; // within 10 units the particle is home

} // namespace

Engine::ParticleSystem* ResFlyEffect::particleSystem() const { return m_ParticleSystem.get(); }

void ResFlyEffect::Awake() { m_ParticleSystem = GetComponent<Engine::ParticleSystem>(); }

// The routine covers the time up to the callback; the particle system covers any particles still
// alive after it.
bool ResFlyEffect::isPlaying() const {
    if (m_Routine.IsRunning()) return true;
    const Engine::ParticleSystem* system = m_ParticleSystem.get();
    return system && system->isPlaying();
}

void ResFlyEffect::Play(int count, std::function<void()> cb) { Play(count, nullptr, std::move(cb)); }

void ResFlyEffect::Play(Engine::Transform* target, int count, std::function<void()> cb) {
    Play(count, target, std::move(cb));
}

void ResFlyEffect::Play(int count, Engine::Transform* newTarget, std::function<void()> cb) {
    if (isPlaying()) return;
    if (newTarget) target = newTarget;
    // Covers a Play that comes before Awake has filled the reference.
    if (!m_ParticleSystem) m_ParticleSystem = GetComponent<Engine::ParticleSystem>();
    Engine::ParticleSystem* system = m_ParticleSystem.get();
    if (!system) {
        Engine::Log::Error("ResFlyEffect " + gameObject()->name() + " has no ParticleSystem: nothing flies");
        return;
    }
    m_StartMove = false;
    m_ActiveCount = 0;
    m_ParticlesAliveCount = 0;
    m_Arrived = 0;
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs low <= high. With a
    // maximum of 50, a count of 80 becomes 50 and -3 becomes 0.
    count = std::clamp(count, 0, std::max(maxParticleCount, 0));
    system->main.maxParticles = count;
    system->Clear();
    m_Particles.assign(static_cast<size_t>(count), Engine::Particle{});
    // Activated before the check below, so a false there comes from a hidden parent or a disabled
    // component, and no routine is started on it.
    gameObject()->SetActive(true);
    if (!isActiveAndEnabled()) {
        Engine::Log::Warning("ResFlyEffect " + gameObject()->name() + " is under a hidden parent: nothing flies");
        return;
    }
    system->Play();
    Korvo::Audio()->PlayAudio("Sfx/sfx_getAward");
    m_CompleteCallBack = std::move(cb);
    system->Emit(count);
    m_Routine = StartRoutine(FlyIn());
}

Engine::Routine ResFlyEffect::FlyIn() {
    co_await Engine::WaitForSeconds{kBurstSeconds};
    if (Engine::ParticleSystem* system = m_ParticleSystem.get())
        m_ParticlesAliveCount = system->GetParticles(m_Particles);
    m_ActiveCount = 0;
    m_StartMove = true;
    for (int i = 0; i < m_ParticlesAliveCount; ++i) {
        if (i % 3 == 0) Korvo::Audio()->PlayAudio("Sfx/sfx_flyCoin");
        ++m_ActiveCount;
        // The wait also follows the last release, so 20 particles bring the callback after about
        // 0.3 + 20 × 0.015 + 0.25 = 0.85 s, a little more with frame steps.
        co_await Engine::WaitForSeconds{kReleaseInterval};
    }
    co_await Engine::WaitForSeconds{kAfterLastRelease};
    // Moved out first, so the member is already empty while the callback runs.
    std::function<void()> cb = std::move(m_CompleteCallBack);
    m_CompleteCallBack = nullptr;
    if (cb) cb();
}

void ResFlyEffect::Update() {
    if (m_StartMove) MoveFlying();
}

void ResFlyEffect::MoveFlying() {
    Engine::ParticleSystem* system = m_ParticleSystem.get();
    if (!system) return;
    const int live = system->GetParticles(m_Particles);
    // With 5 released, 2 arrived and 48 live, min(3, 48) moves entries 0 to 2 of the list and
    // leaves the other 45 to the system's own motion.
    const int flying = std::min(m_ActiveCount - m_Arrived, live);
    if (flying <= 0) return;
    const Engine::Transform* to = target.get();
    Engine::Vector3 goal;
    if (to) {
        goal = system->main.simulationSpace == Engine::ParticleSpace::Local
                   ? transform()->InverseTransformPoint(to->position())
                   : to->position();
    }
    const float step = Engine::Time::deltaTime() * kFlightSpeed;
    for (int i = 0; i < flying; ++i) {
        Engine::Particle& p = m_Particles[static_cast<size_t>(i)];
        // Without a counter to reach there is nowhere to go: the released ones just go.
        if (to) {
            // The goal takes the particle's own depth, so the flight changes x and y alone.
            goal.z = p.position.z;
            // Each step covers a share of what is left: at 0.02 s a frame the share is 0.1, so 200
            // units become 180, then 162. The steps shrink near the goal, hence the arrival
            // radius.
            p.position = Engine::Vector3::Lerp(p.position, goal, step);
            p.velocity = Engine::Vector3::zero();
        }
        if (!to || (p.position - goal).xy().sqrMagnitude() <= kArrivedSqrDistance) {
            p.remainingLifetime = 0;
            ++m_Arrived;
        }
    }
    // Writes back the whole live list, not just the flying part, so the waiting particles are
    // kept.
    system->SetParticles(std::span<const Engine::Particle>(m_Particles.data(), static_cast<size_t>(live)));
}

} // namespace VantaFramework
