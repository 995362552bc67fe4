/*
 * Connects a collider to the physics world: enabling registers it, disabling removes it, and
 * property changes are passed on so the simulation follows. Setters work before registration too,
 * since they store the value first and notify the world only if there is a body.
 */
#include "engine/physics/collider2d.h"

#include "engine/object/transform.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_list.h"

#include <box2d/b2_fixture.h>

#include <limits>

namespace Engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { PhysicsWorld::Of(world()).AddCollider(this); }

void Collider2D::OnDisable() {
    if (m_Physics) m_Physics->RemoveCollider(this);
}

void Collider2D::SetOffset(Vector2 offset) {
    m_Offset = offset;
    GeometryChanged();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == m_IsTrigger) return;
    m_IsTrigger = trigger;
    if (m_Physics) m_Physics->PiecesChanged();
    if (m_Body) m_Physics->Rebuild(this); // solid contacts end, overlaps begin (or the reverse)
}

void Collider2D::SetIgnoredLayers(int layerMask) {
    m_IgnoredLayers = layerMask;
    for (b2Fixture* f : m_Fixtures) f->Refilter(); // pairs are filtered again at the next step
}

void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    m_Material = material;
    if (m_Body) m_Physics->MaterialChanged(this);
}

void Collider2D::GeometryChanged() {
    if (m_Body) m_Physics->Reshape(this);
}

// Needs an attached body. The counters only grow, so along an unchanged chain an equal sum means
// no transform in it changed. The body's own counter is left out because plain motion raises it;
// its rotation and scale are compared by value instead.
Collider2D::Placement Collider2D::PlacementOnBody() const {
    Placement p;
    const Transform* body = m_Attached->transform();
    for (const Transform* t = transform(); t && t != body; t = t->parent()) p.changes += t->ownChangeCount();
    for (const Transform* t = body->parent(); t; t = t->parent()) p.changes += t->ownChangeCount();
    p.rotation = body->localRotation();
    p.scale = body->localScale();
    return p;
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    if (!IsSimulated()) return point;
    // Starting at infinity lets any piece at a finite distance win; with no pieces the query point
    // comes back.
    NearestPoint best{point, std::numeric_limits<float>::infinity()};
    bool inside = false;
    const b2Transform& xf = m_Body->GetTransform();
    ColliderPieces::ForEach(*this, [&](const b2Shape& shape, const b2AABB&) {
        // The loop over the pieces cannot be broken from here, so the remaining ones are skipped.
        if (inside) return;
        NearestPoint p = NearestPointOn(shape, xf, point);
        if (p.distance <= 0) inside = true;
        if (p.distance < best.distance) best = p;
    });
    return inside ? point : best.point;
}

} // namespace Engine
