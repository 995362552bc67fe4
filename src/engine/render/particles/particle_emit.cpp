/*
 * Creates single particles. SampleShape picks a start point and direction in the emitter's local
 * space, and EmitOne scales the direction by a sampled speed, converts both to world space if the
 * system simulates there, and fills in the remaining start values.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/object/transform.h"
#include "engine/render/sprite_geometry.h"

#include <cmath>

namespace Engine {
namespace {

Vector2 Direction(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

struct ShapeStart {
    Vector2 position;
    Vector2 direction;
};

/// A start point and direction in the emitter's local space.
ShapeStart SampleShape(const ParticleShapeModule& shape, RandomGenerator& random) {
    float thickness = Mathf::Clamp01(shape.radiusThickness);
    switch (shape.shapeType) {
    case ParticleShapeType::Point: return {Vector2::zero(), Direction(random.Range(0.0f, shape.arc))};
    case ParticleShapeType::Circle: {
        Vector2 direction = Direction(random.Range(0.0f, shape.arc));
        // Uniform over the ring's area, not its radius.
        float inner = 1 - thickness;
        // Area grows with the square of the radius, so the draw is made between squares and the
        // root taken. Thickness 0.5 draws from 0.25 to 1; thickness 0 leaves exactly the edge.
        float r = shape.radius * std::sqrt(random.Range(inner * inner, 1.0f));
        return {direction * r, direction};
    }
    case ParticleShapeType::Cone: {
        // Across the base from -1 to 1; the edges spread at the full angle.
        float across = random.Range(-1.0f, 1.0f);
        float side = across < 0 ? -1.0f : 1.0f;
        // Squeezes the draw into the outer band on its own side: thickness 0.5 turns -0.4 into
        // -0.7, which with radius 2 and angle 25 starts at y -1.4 heading -17.5 degrees.
        across = side * (1 - thickness + thickness * std::fabs(across));
        return {Vector2{0, across * shape.radius}, Direction(across * shape.angle)};
    }
    }
    return {};
}

} // namespace

void ParticleSystem::EmitOne() {
    // A full system returns before drawing any random numbers and adds nothing, which
    // EmitAlongStep detects by the unchanged count.
    if (particleCount() >= main.maxParticles) return;
    ShapeStart start = SampleShape(shape, m_Random);
    Particle p;
    Vector2 velocity = start.direction * main.startSpeed.Sample(m_Random);
    if (main.simulationSpace == ParticleSpace::World) {
        Pose2D pose = Pose2D::Of(*transform());
        Vector2 at = pose.Apply(start.position);
        p.position = Vector3(at.x, at.y, transform()->position().z);
        // Velocity is a direction, so it takes the pose's axes without its position.
        p.velocity = pose.xAxis * velocity.x + pose.yAxis * velocity.y;
    } else {
        p.position = start.position;
        p.velocity = velocity;
    }
    // QuadOf divides by startLifetime, so it must stay above zero.
    p.startLifetime = std::max(main.startLifetime.Sample(m_Random), 0.0001f);
    p.remainingLifetime = p.startLifetime;
    p.startSize = main.startSize.Sample(m_Random);
    p.rotation = main.startRotation.Sample(m_Random);
    p.startColor = main.startColor.Sample(m_Random);
    m_Particles.push_back(p);
}

} // namespace Engine
