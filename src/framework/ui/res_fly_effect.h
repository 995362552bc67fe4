#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/particles/particle_modules.h"
#include "engine/routine/routine.h"

#include <functional>
#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
} // namespace Engine

namespace VantaFramework {

/// Coins or diamonds that burst out where the effect stands and then fly, one after another, into
/// a counter icon (`target`). It drives the ParticleSystem on its own object: the burst is the
/// particle system's own motion, the flight is this component moving the live particles.
///
/// One play: `count` particles at once and "Sfx/sfx_getAward"; after 0.3 s one more particle takes
/// off every 0.015 s ("Sfx/sfx_flyCoin" for every third, the first included); 0.25 s after the
/// last has taken off the callback runs, once. Each frame a flying particle covers (frame time × 5)
/// of its way to the target and is gone within 10 units of it (the emitter's local units: canvas
/// units on an unscaled UI object). A request while it plays is dropped, callback and all.
class ResFlyEffect : public Engine::Component {
public:
    /// The counter the particles fly to; Play may replace it.
    Engine::Ref<Engine::Transform> target;
    /// Most particles one play shows; larger counts are cut to it.
    int maxParticleCount = 50;

    /// From a Play until its callback has run and the last particle is gone.
    bool isPlaying() const;
    /// Plays towards the current target with `count` cut to 0..maxParticleCount.
    void Play(int count, std::function<void()> cb);
    /// Plays towards `target` (the current one when empty).
    void Play(int count, Engine::Transform* target, std::function<void()> cb);
    void Play(Engine::Transform* target, int count, std::function<void()> cb);

    /// Particles of the current play, counted when the flight began (0 before).
    int particlesAliveCount() const { return m_ParticlesAliveCount; }
    /// Particles of the current play released into flight so far.
    int activeCount() const { return m_ActiveCount; }
    /// Whether the flight has begun.
    bool startMove() const { return m_StartMove; }
    Engine::ParticleSystem* particleSystem() const;

    void Awake() override;
    void Update() override;

private:
    Engine::Routine FlyIn();
    /// Moves the flying particles one frame towards the target; those that arrive die.
    void MoveFlying();

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    std::vector<Engine::Particle> m_Particles; // sized to the play's count
    bool m_StartMove = false;
    int m_ParticlesAliveCount = 0;
    int m_ActiveCount = 0;
    /// Flying particles that reached the target. The flying ones are always the oldest live ones
    /// (all are emitted together and the live list keeps its order), so the first
    /// m_ActiveCount − m_Arrived live particles are the ones in flight; the templates give them a
    /// lifetime no flight comes near, so none dies on the way.
    int m_Arrived = 0;
    std::function<void()> m_CompleteCallBack;
    Engine::RoutineHandle m_Routine;
};

} // namespace VantaFramework
