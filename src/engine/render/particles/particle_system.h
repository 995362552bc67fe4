#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/particles/particle_modules.h"
#include "engine/render/renderer.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// One particle's quad: bottom-left, bottom-right, top-right, top-left corner of its picture in
/// the system's simulation space, and its colour at its age.
struct ParticleQuad {
    std::array<Vector2, 4> corners;
    Color color;
};

/// Emits, moves and draws particles (muzzle flashes, hit sparks, explosions, coins flying to a
/// counter). It simulates in LateUpdate, headless too, and draws with the sprites by sorting
/// layer. Its randomness is its own, seeded from the component, so effects never shift the
/// game's random sequence.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    /// Each particle shows this picture (height = its size, aspect kept); without one it is a
    /// soft round dot.
    std::shared_ptr<Sprite> sprite;
    BlendMode blendMode = BlendMode::Alpha;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Stretch only: a quad is size × lengthScale + speed × speedScale long (speedScale in
    /// seconds: the distance it covers in that time). A particle at rest lies along its rotation.
    float lengthScale = 1;
    float speedScale = 0;

    /// Starts a cycle from its beginning (bursts at time 0 come out at the next simulation).
    void Play();
    /// Ends emission; the live particles play out unless asked to clear.
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle at once.
    void Clear();
    /// Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);
    /// Advances the particles and emission by `deltaTime` seconds; LateUpdate calls it.
    void Simulate(float deltaTime);

    /// From Play until Stop, or for a one-shot system until its cycle is over and the last
    /// particle has died.
    bool isPlaying() const { return m_Playing; }
    /// Playing and still inside its emission time.
    bool isEmitting() const { return m_Emitting; }
    /// Seconds into the current cycle.
    float time() const { return m_Time; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    /// Playing or holding live particles.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }

    const std::vector<Particle>& particles() const { return m_Particles; }
    /// Copies the live particles into `out`, oldest first; returns how many it copied.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles (up to maxParticles); those with no lifetime left are dropped.
    void SetParticles(std::span<const Particle> particles);

    /// Width over height of the picture each particle shows (1 for dots).
    float spriteAspect() const;
    /// The quad of `p` for a picture of `aspect` (width over height); false when it is too small
    /// to show. The world's pass and the UI's draw particles through this one layout.
    bool QuadOf(const Particle& p, float aspect, ParticleQuad& out) const;

    void AppendTo(DrawList& list) const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void EmitOne();
    void Age(float deltaTime);
    void RunEmission(float from, float to);
    /// Emits the rate's particles of one step spread back along the way the emitter came (World
    /// space), so a moving emitter leaves an unbroken trail rather than a string of clumps.
    void EmitAlongStep(int count);

    RandomGenerator m_Random;
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_Time = 0;
    float m_RateDebt = 0; // fractional particles owed by the rate
    Vector3 m_LastPosition;
    bool m_HasLastPosition = false; // none since Play: a re-shown pooled effect starts where it is
    Vector3 m_StepTravel;           // world movement of the emitter over the current step
};

} // namespace Engine
