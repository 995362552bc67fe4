#pragma once

#include "engine/physics/contact_events.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape_list.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/world.h"

#include <array>
#include <memory>
#include <vector>

class b2BroadPhase;
class b2Fixture;
class b2World;

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SurfaceEffector2D;

/// The 2D physics of one world, over Box2D. It steps in the world's FixedStep phase; game code
/// reaches it through the components and the Physics2D facade.
///
/// Each step: bodies follow transforms moved by hand, Box2D steps (velocity/position iterations
/// 8/3, no sleeping, so a hand move or a conveyor never has to wake anything), moved bodies write
/// their pose back (parents before children), the trigger pass runs, then the contacts recorded
/// during the step are delivered. Colliders destroyed by those callbacks end their contacts at
/// once, while their memory still lives.
class PhysicsWorld final : public WorldSubsystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world's physics, created on first use.
    static PhysicsWorld& Of(World& world);

    /// One step of `dt` seconds; the world calls it with its fixed step of 0.02 s.
    void Simulate(float dt);

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class SurfaceEffector2D;
    friend class Physics2D;

    // Membership, from the components' enable and disable hooks. Every call that can end
    // contacts delivers their exits before it returns (or in the delivery under way).
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddEffector(SurfaceEffector2D* effector) { m_Effectors.push_back(effector); }
    void RemoveEffector(SurfaceEffector2D* effector) { std::erase(m_Effectors, effector); }

    // Changes made through the components.
    void Reshape(Collider2D* collider);
    void Rebuild(Collider2D* collider);
    void MaterialChanged(Collider2D* collider);
    void BodyTypeChanged(Rigidbody2D* body);
    void ApplyMass(Rigidbody2D* body);
    void SetIgnoreLayerCollision(int a, int b, bool ignore);

    // Attachment of colliders to bodies.
    void Attach(Collider2D* collider);
    void Detach(Collider2D* collider);
    void BuildFixtures(Collider2D* collider);
    bool ReshapeInPlace(Collider2D* collider);
    void DestroyFixtures(Collider2D* collider);
    void WarnAboutShape(Collider2D* collider);
    /// The queries sort the pieces again before they next look (a collider came or went, changed
    /// kind, or had its fixtures made or destroyed).
    void PiecesChanged() { m_QueryLayersAt = 0; }

    // The step.
    /// Box2D's broad phase: hand moves stretch its boxes (Teleport in physics_step.cpp).
    b2BroadPhase& BroadPhase();
    void RemoveDead();
    void SyncBeforeStep(float dt);
    void SyncBody(Rigidbody2D* body, float dt);
    void SyncCollider(Collider2D* collider, float dt);
    void SyncAfterStep();
    void WriteBack(Rigidbody2D* body);

    World& m_World;
    int m_Handler = 0;
    CollisionMatrix m_Matrix = CollisionMatrix::ProjectDefault();
    ContactEvents m_Events{m_Matrix};
    TriggerTracker m_Triggers;
    std::unique_ptr<b2World> m_Box2D; // declared after the listeners it calls
    std::vector<Rigidbody2D*> m_Bodies;
    std::vector<Collider2D*> m_Colliders;
    std::vector<SurfaceEffector2D*> m_Effectors;
    struct Moved {
        int depth;
        int64_t id;
        Rigidbody2D* body;
    };
    std::vector<Moved> m_Moved;               // scratch of SyncAfterStep
    ShapeList m_Shapes;                       // scratch of the shape builders
    std::vector<ColliderPiece> m_QueryPieces; // scratch of the queries
    std::vector<RaycastHit2D> m_QueryHits;
    std::vector<Collider2D*> m_QueryColliders;
    // What the queries look through, by the object's layer: every solid piece (its Box2D box,
    // which Box2D updates where it lies, and the piece) and the trigger colliders. Sorted again
    // after a collider comes or goes, its fixtures are made or destroyed, or an object changes
    // layer (0: not sorted).
    struct SolidPiece {
        const b2AABB* box;
        ColliderPiece piece;
    };
    std::array<std::vector<SolidPiece>, LayerMask::kMaxLayers> m_QuerySolids;
    std::array<std::vector<Collider2D*>, LayerMask::kMaxLayers> m_QueryTriggers;
    uint64_t m_QueryLayersAt = 0;
    bool m_QueriesHitTriggers = true;
    bool m_QueriesStartInColliders = true;
};

} // namespace Engine
