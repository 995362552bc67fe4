/*
 * Runs a particle system over time. LateUpdate passes the frame's time to Simulate, which ages the
 * particles already alive, measures how far the emitter moved, and hands the step to RunEmission
 * in pieces cut at the ends of cycles. m_Playing and m_Emitting are separate, so a non-looping
 * system can finish emitting and still count as playing until its particles are gone. Aging goes
 * on after Stop, so leftover particles live out their time.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ParticleSystem::ParticleSystem() : m_Random(0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(GetInstanceID())) {}

void ParticleSystem::Play() {
    m_Playing = true;
    m_Emitting = true;
    m_Time = 0;
    m_RateDebt = 0;
    // The first step after Play then has no travel, so a move made beforehand does not smear
    // particles along the way.
    m_HasLastPosition = false;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    m_Playing = false;
    m_Emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() { m_Particles.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float deltaTime) {
    // Written as a negation so that NaN is turned away too.
    if (!(deltaTime > 0)) return;
    Age(deltaTime);
    const Vector3 here = transform()->position();
    m_StepTravel =
        main.simulationSpace == ParticleSpace::World && m_HasLastPosition ? here - m_LastPosition : Vector3::zero();
    m_LastPosition = here;
    m_HasLastPosition = true;
    if (m_Emitting) {
        // The floor keeps the loop below finite: subtracting a duration of 0 would never bring
        // `to` down.
        float duration = std::max(main.duration, 0.0001f);
        float from = m_Time;
        float to = m_Time + deltaTime;
        // With duration 5, a step of 0.2 from 4.9 emits for 4.9 to 5, then for 0 to 0.1 of the
        // next cycle.
        while (to >= duration && m_Emitting) {
            RunEmission(from, duration);
            if (main.loop) {
                from = 0;
                to -= duration;
            } else {
                m_Emitting = false;
                to = duration;
            }
        }
        if (m_Emitting) RunEmission(from, to);
        m_Time = to;
    }
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    size_t n = std::min(out.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    m_Particles.clear();
    for (const Particle& p : particles) {
        if (static_cast<int>(m_Particles.size()) >= main.maxParticles) break;
        if (p.remainingLifetime > 0) m_Particles.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Age(float deltaTime) {
    std::erase_if(m_Particles, [deltaTime](Particle& p) {
        p.remainingLifetime -= deltaTime;
        return p.remainingLifetime <= 0;
    });
    if (m_Particles.empty()) return;
    Vector3 gravity{0, -9.81f * main.gravityModifier, 0};
    if (main.gravityModifier != 0 && main.simulationSpace == ParticleSpace::Local) {
        // The transform's own position is the local origin, so converting a point offset from it
        // yields gravity as a local vector.
        gravity = transform()->InverseTransformPoint(transform()->position() + gravity);
    }
    // Exponential decay gives the same drag however the time is split into steps.
    const float keep = main.drag > 0 ? std::exp(-main.drag * deltaTime) : 1.0f;
    for (Particle& p : m_Particles) {
        p.velocity = p.velocity * keep + gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
}

void ParticleSystem::EmitAlongStep(int count) {
    for (int i = 0; i < count; ++i) {
        const int before = particleCount();
        EmitOne();
        // The system is full; going on would shift the last particle again, though it was not
        // added here.
        if (particleCount() == before) return;
        // Spreads the particles over the emitter's path: four of them sit 0.75, 0.5, 0.25 and 0 of
        // the step behind it.
        const float behind = 1 - static_cast<float>(i + 1) / static_cast<float>(count);
        m_Particles.back().position -= m_StepTravel * behind;
    }
}

void ParticleSystem::RunEmission(float from, float to) {
    if (!emission.enabled) return;
    m_RateDebt += std::max(0.0f, emission.rateOverTime) * (to - from);
    // The allowance keeps 30 per second at 30 after fifty float steps of 0.02 s.
    int due = static_cast<int>(m_RateDebt + 1e-3f);
    // The fraction carries over to later steps; particles refused by a full system are not owed.
    m_RateDebt -= static_cast<float>(due);
    EmitAlongStep(due);
    for (const ParticleBurst& burst : emission.bursts) {
        for (int cycle = 0; cycle < burst.cycles; ++cycle) {
            float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The start is included and the end is not, so a burst on the border between two
            // pieces fires once.
            if (at >= from && at < to && at < main.duration) Emit(burst.count);
        }
    }
}

} // namespace Engine
