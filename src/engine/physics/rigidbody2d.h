#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D {
    Dynamic,   // moved by gravity, forces and contacts
    Kinematic, // moved only by its velocity (and MovePosition); pushes dynamic bodies
    Static,    // never moves
};

enum class ForceMode2D {
    Force,   // newtons, applied over the next step
    Impulse, // newton-seconds, an instant change of momentum
};

/// Puts its object under physics: the colliders of the object and of its descendants (down to
/// the next Rigidbody2D) move with it. Moving the object's transform by hand moves the body
/// before the next step; after each step the body writes its pose back to the transform.
/// Disabling the component or the object takes the body and its colliders out of the simulation.
class Rigidbody2D : public Component {
public:

    RigidbodyType2D bodyType() const { return m_Type; }
    void SetBodyType(RigidbodyType2D type);
    /// Multiplies the world's gravity for this body.
    float gravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// Metres per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise positive; always 0 while the rotation is frozen.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Kilograms, whatever the size of the colliders (1 by default); at least 0.0001.
    float mass() const { return m_Mass; }
    void SetMass(float mass);
    bool freezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// The body's pose in the world: position in metres, rotation in degrees. After the
    /// transform was moved by hand, the transform's pose (the body follows at the next step).
    Vector2 position() const;
    float rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Newton-metres (Force) or their impulse; counter-clockwise positive.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` over the next step, sweeping it through what lies between
    /// (a kinematic platform carries what stands on it). The velocity is restored afterwards.
    void MovePosition(Vector2 position);
    /// The point of the body's colliders nearest to `point`; `point` itself when it is inside one.
    Vector2 ClosestPoint(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool PoseIsSynced() const;

    RigidbodyType2D m_Type = RigidbodyType2D::Dynamic;
    float m_GravityScale = 1;
    float m_Mass = 1;
    bool m_FreezeRotation = false;
    Vector2 m_Velocity; // kept while out of the simulation
    float m_AngularVelocity = 0;

    // Simulation state, owned by the PhysicsWorld while the body is registered.
    PhysicsWorld* m_Physics = nullptr;
    b2Body* m_Body = nullptr;
    std::vector<Collider2D*> m_Colliders;
    bool m_HasMoveTarget = false;
    Vector2 m_MoveTarget;
    Vector2 m_VelocityBeforeMove;
    uint64_t m_SyncedChange = 0;
    Vector2 m_PositionBeforeStep;
    float m_AngleBeforeStep = 0; // radians
    bool m_WarnedPose = false;
};

} // namespace Engine
