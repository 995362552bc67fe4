#pragma once

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

#include <vector>

namespace Engine {

/// A value drawn uniformly between two ends (equal ends: a constant).
struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange(float value = 0) : min(value), max(value) {} // NOLINT: a constant reads like a float
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Sample(RandomGenerator& random) const { return random.Range(min, max); }
};

/// A colour drawn between two ends (one random blend of the two).
struct ColorRange {
    Color min = Color::white();
    Color max = Color::white();
    ColorRange(Color value = Color::white()) : min(value), max(value) {} // NOLINT
    ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Sample(RandomGenerator& random) const { return Color::Lerp(min, max, random.Value()); }
};

/// Where live particles are kept: Local moves them with the emitter (a muzzle flash on a
/// running fighter), World leaves them where they were emitted (smoke, debris, sparks).
enum class ParticleSpace { Local, World };

enum class ParticleShapeType {
    Point,  // from the centre, directions spread over the arc
    Circle, // from inside the radius, moving outwards, over the arc
    Cone,   // along the emitter's right (+x): from a base of ±radius across y, spreading ±angle
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

/// How each particle's quad is laid out.
enum class ParticleRenderMode {
    Billboard, // its size square (the picture's aspect), turned by its rotation
    Stretch,   // along its velocity, as wide as its size: sparks and streaks
};

/// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval`
/// seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

/// What every particle starts with, and how the system runs.
struct ParticleMainModule {
    /// Seconds of one emission cycle.
    float duration = 5;
    /// Repeat the cycle until stopped; otherwise emit once and end when the last particle dies.
    bool loop = true;
    FloatRange startLifetime = 5; // seconds
    FloatRange startSpeed = 5;    // world units per second
    FloatRange startSize = 1;     // world units
    FloatRange startRotation = 0; // degrees about z
    ColorRange startColor;
    /// Multiplies the world's gravity, 9.81 down.
    float gravityModifier = 0;
    /// Share of its speed a particle loses per second, exponentially (1/seconds): 3 leaves 5%
    /// after a second. Gravity still pulls at full strength.
    float drag = 0;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    /// Plays whenever the component becomes enabled on an active object.
    bool playOnAwake = true;
    /// Emissions beyond this many live particles are dropped.
    int maxParticles = 1000;
    /// Runs on real time, so it plays on while the game is paused.
    bool useUnscaledTime = false;
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second while playing.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    /// World units (before the transform's scale).
    float radius = 1;
    /// Fraction of the radius particles start in, from the edge inwards: 0 only on the edge,
    /// 1 anywhere inside.
    float radiusThickness = 1;
    /// Half the spread of a cone, degrees.
    float angle = 25;
    /// Degrees of the circle used by Point and Circle, counter-clockwise from +x.
    float arc = 360;
};

/// Multiplies the start colour over each particle's life (0 at birth, 1 at death).
struct ParticleColorOverLifetime {
    bool enabled = false;
    Gradient color;
};

/// Multiplies the start size over each particle's life (0 at birth, 1 at death).
struct ParticleSizeOverLifetime {
    bool enabled = false;
    Curve size{{0, 1}};
};

/// One live particle; positions and velocities are in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float rotation = 0; // degrees about z
    float startSize = 1;
    Color startColor = Color::white();
    float startLifetime = 1;
    /// Seconds left; a particle set back with 0 or less is gone.
    float remainingLifetime = 1;
};

} // namespace Engine
