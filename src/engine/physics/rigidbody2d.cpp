/*
 * Passes settings, velocities and forces on to a Box2D body while one exists, and keeps the
 * settings and velocities in fields while none does. m_Body decides the path: setters store the
 * value first and then hand it to the live body, while the velocity getters prefer the live body,
 * whose motion gravity and contacts change. Type and mass changes go through PhysicsWorld, where
 * OnEnable registers the component. Numbers that are not finite are refused before they reach a
 * field or the simulation. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// The caller runs the finiteness test, as the value may be a float or a vector; the result is
// handed back so that a setter can return on false with its old value intact.
bool Accept(bool finite, const Rigidbody2D* rb, const char* what) {
    if (!finite)
        Log::Error(std::string("Rigidbody2D on '") + rb->name() + "': ignored a " + what + " that is not finite");
    return finite;
}

} // namespace

void Rigidbody2D::OnEnable() { PhysicsWorld::Of(world()).AddBody(this); }

void Rigidbody2D::OnDisable() {
    if (m_Body) m_Physics->RemoveBody(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_Type) return;
    m_Type = type;
    if (m_Body) m_Physics->BodyTypeChanged(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Accept(std::isfinite(scale), this, "gravity scale")) return;
    m_GravityScale = scale;
    if (m_Body) m_Body->SetGravityScale(scale);
}

Vector2 Rigidbody2D::velocity() const { return m_Body ? FromB2(m_Body->GetLinearVelocity()) : m_Velocity; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!Accept(IsFinite(velocity), this, "velocity")) return;
    m_Velocity = velocity;
    if (m_Body) m_Body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() * Mathf::Rad2Deg : m_AngularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Accept(std::isfinite(degreesPerSecond), this, "angular velocity")) return;
    // A frozen body stores 0, so thawing it later brings no old spin back.
    m_AngularVelocity = m_FreezeRotation ? 0.0f : degreesPerSecond;
    if (m_Body) m_Body->SetAngularVelocity(m_AngularVelocity * Mathf::Deg2Rad);
}

void Rigidbody2D::SetMass(float mass) {
    if (!Accept(std::isfinite(mass), this, "mass")) return;
    // Zero and negative masses are raised to the minimum: SetMass(-5) stores 0.0001.
    m_Mass = std::max(mass, 0.0001f);
    if (m_Body) m_Physics->ApplyMass(this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    m_FreezeRotation = freeze;
    if (freeze) m_AngularVelocity = 0;
    if (!m_Body) return;
    m_Body->SetFixedRotation(freeze); // resets the mass from the colliders
    m_Physics->ApplyMass(this);
}

// A transform moved by hand since the last step is where the body goes at the next one.
bool Rigidbody2D::PoseIsSynced() const { return m_Body && transform()->changeCount() == m_SyncedChange; }

Vector2 Rigidbody2D::position() const {
    return PoseIsSynced() ? FromB2(m_Body->GetPosition()) : Vector2(transform()->position());
}

float Rigidbody2D::rotation() const {
    return PoseIsSynced() ? m_Body->GetAngle() * Mathf::Rad2Deg : Pose2D::Of(*transform()).Angle() * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later, and the short-circuit skips the
    // error log too.
    if (!m_Body || !Accept(IsFinite(force), this, "force")) return;
    if (mode == ForceMode2D::Impulse) {
        m_Body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        m_Body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!m_Body || !Accept(std::isfinite(torque), this, "torque")) return;
    if (mode == ForceMode2D::Impulse) {
        m_Body->ApplyAngularImpulse(torque, true);
    } else {
        m_Body->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!Accept(IsFinite(position), this, "position")) return;
    m_HasMoveTarget = m_Body != nullptr;
    m_MoveTarget = position;
}

Vector2 Rigidbody2D::ClosestPoint(Vector2 point) const {
    Vector2 best = point;
    // Starting at infinity lets the first collider with a finite distance win; with no colliders
    // `point` comes back unchanged, and on a tie the earlier collider keeps its place.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Collider2D* c : m_Colliders) {
        Vector2 p = c->ClosestPoint(point);
        float d = (p - point).sqrMagnitude();
        if (d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace Engine
