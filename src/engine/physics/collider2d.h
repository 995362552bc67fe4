#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/physics/layers.h"
#include "engine/physics/shape_frame.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeList;

/// How a solid collider rubs and bounces. Two touching colliders combine frictions by their
/// geometric mean and bounciness by the larger of the two.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    /// 0 = no bounce, 1 = keeps all its speed.
    float bounciness = 0.0f;
};

/// Base of the shapes that collide and of trigger areas. A collider moves with the nearest
/// Rigidbody2D on its object or an ancestor; without one it is static. Geometry is in the
/// object's local units: the object's scale, rotation and mirroring (a turn of 180° about the
/// vertical axis negates x offsets) apply. The layer and tag are the object's.
class Collider2D : public Component {
public:
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);
    /// A trigger reports overlaps (OnTrigger*2D) and never pushes anything.
    bool isTrigger() const { return m_IsTrigger; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial2D& material() const { return m_Material; }
    void SetMaterial(const PhysicsMaterial2D& material);
    /// Colliders on these layers (a mask) touch this one, with the usual OnCollision*2D calls,
    /// but pass through it: neither side is pushed. 0, the default, for none.
    int passThroughLayers() const { return m_PassThroughLayers; }
    void SetPassThroughLayers(int layerMask) { m_PassThroughLayers = layerMask; }
    /// Colliders on these layers (a mask) neither touch this one nor meet it in triggers,
    /// whatever the layers' rules say. 0, the default, for none.
    int ignoredLayers() const { return m_IgnoredLayers; }
    void SetIgnoredLayers(int layerMask);

    /// The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const { return m_Attached; }
    /// True while the collider takes part in contacts and queries.
    bool IsSimulated() const { return m_Body != nullptr && IsAlive(); }
    /// The point of this collider nearest to `point`; `point` itself when it is inside, or when
    /// the collider is not simulated.
    Vector2 ClosestPoint(Vector2 point) const;

    ~Collider2D() override;

    /// Appends the collider's convex pieces, mapped into a body's frame by `frame`: what Box2D
    /// is given for a solid collider (a benchmark builds the same bodies in Box2D alone).
    virtual void BuildShapes(const ShapeFrame& frame, ShapeList& out) const = 0;

protected:
    Collider2D();
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses call this after changing their geometry; it takes effect at once.
    void GeometryChanged();

private:
    friend class PhysicsWorld;
    friend class ContactEvents;
    friend class TriggerTracker;
    friend class Physics2D;
    friend struct ColliderPieces;

    Vector2 m_Offset;
    bool m_IsTrigger = false;
    PhysicsMaterial2D m_Material;
    int m_PassThroughLayers = 0;
    int m_IgnoredLayers = 0;
    /// Whether the layers' rules and both colliders' ignored layers let the two meet.
    bool Meets(const Collider2D& other, const CollisionMatrix& matrix) const {
        return matrix.Collides(m_Layer, other.m_Layer) && !((m_IgnoredLayers >> other.m_Layer) & 1) &&
               !((other.m_IgnoredLayers >> m_Layer) & 1);
    }

    // Simulation state, owned by the PhysicsWorld while the collider is registered.
    PhysicsWorld* m_Physics = nullptr;
    Rigidbody2D* m_Attached = nullptr;
    b2Body* m_Body = nullptr;           // the body its fixtures are on
    b2Body* m_OwnBody = nullptr;        // its own static body when no Rigidbody2D carries it
    std::vector<b2Fixture*> m_Fixtures; // a solid collider's
    // A trigger's pieces in the body's frame. Triggers stay out of Box2D: its broad phase would
    // pair them with everything they cross only for the contact filter to refuse each pair,
    // since the trigger pass finds their overlaps itself.
    std::unique_ptr<ShapeList> m_TriggerShapes;
    ShapeFrame m_Frame;
    /// What places the collider on its body besides the body's own motion, as of m_Frame: the
    /// own changes of the transforms from the collider up to the body and above the body, and
    /// the body transform's local turn and scale. While it holds, the collider moved only with
    /// its body and m_Frame still fits.
    struct Placement {
        uint64_t changes = 0;
        Quaternion rotation;
        Vector3 scale;
        bool operator==(const Placement&) const = default;
    };
    Placement m_Placement;
    Placement PlacementOnBody() const;
    uint64_t m_SyncedChange = 0;
    uint64_t m_BodyChecked = 0; // World::hierarchyChanges() when the body above was last confirmed
    int m_Layer = 0;
    float m_SurfaceSpeed = 0; // tangent speed given to its contacts, metres per second
    bool m_WarnedShape = false;
};

} // namespace Engine
