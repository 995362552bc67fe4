/*
 * Keeps Box2D's bodies and fixtures in line with the components that describe them. A collider is
 * attached to the nearest Rigidbody2D up its hierarchy, gets a static body of its own when there
 * is none, or rests without fixtures while that rigidbody is out of the simulation. Attach and
 * Detach make and undo that link, and adding, removing or reparenting goes through them. Solid
 * pieces become fixtures, while trigger pieces stay in a list for the trigger pass. Operations
 * that can end contacts call Flush last, because the callbacks it runs may change the same lists.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <string>

namespace Engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Called from Attach alone, so a collider is reported when it joins a body, not at every step.
void WarnAboutLayer(const Collider2D* c) {
    Log::Warning("Physics layer " + std::to_string(c->gameObject()->layer()) + " of '" + c->name() +
                 "' is out of range; it collides as Default");
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : m_World(world), m_Box2D(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    // One object both records contacts and decides which pairs may collide; Box2D keeps plain
    // pointers to it.
    m_Box2D->SetContactListener(&m_Events);
    m_Box2D->SetContactFilter(&m_Events);
    m_Box2D->SetAllowSleeping(false);
    // The handler captures `this`, so the destructor has to take it out of the world again.
    m_Handler = m_World.AddPhaseHandler(FramePhase::FixedStep, [this] { Simulate(Clock::kFixedDelta); });
}

PhysicsWorld::~PhysicsWorld() { m_World.RemovePhaseHandler(m_Handler); }

PhysicsWorld& PhysicsWorld::Of(World& world) { return world.GetOrAddSubsystem<PhysicsWorld>(world); }

// Attaching ends no contact, so nothing is flushed here. The collider may come out of Attach
// without a body; SyncCollider then tries again at each step.
void PhysicsWorld::AddCollider(Collider2D* c) {
    c->m_Physics = this;
    m_Colliders.push_back(c);
    PiecesChanged();
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    Detach(c);
    std::erase(m_Colliders, c);
    PiecesChanged();
    // Cleared before the flush, so exit callbacks already find the collider out of the simulation.
    c->m_Physics = nullptr;
    m_Events.Flush();
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    Pose2D pose = Pose2D::Of(*rb->transform());
    if (!pose.IsFinite()) {
        Log::Error("Rigidbody2D on '" + rb->name() + "' has no finite pose; it starts at the origin");
        pose = {};
    }
    b2BodyDef def;
    def.type = ToB2(rb->m_Type);
    def.position = Engine::ToB2(pose.origin);
    def.angle = pose.Angle();
    def.linearVelocity = Engine::ToB2(rb->m_Velocity);
    def.angularVelocity = rb->m_AngularVelocity * Mathf::Deg2Rad;
    def.gravityScale = rb->m_GravityScale;
    def.fixedRotation = rb->m_FreezeRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->m_Physics = this;
    rb->m_Body = m_Box2D->CreateBody(&def);
    // The body starts at this pose, so the next step has no hand move to follow. A pose that was
    // not finite is not read again until the transform changes.
    rb->m_SyncedChange = rb->transform()->changeCount();
    m_Bodies.push_back(rb);
    // Colliders below that this body now carries: the nearest body up the hierarchy wins.
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>()) {
        // Skips colliders that are not in this simulation and those already carried by this body.
        if (c->m_Physics != this || c->m_Attached == rb) continue;
        if (c->gameObject()->GetComponentInParent<Rigidbody2D>() != rb) continue;
        Detach(c);
        Attach(c);
    }
    // Attach has done this for each collider that moved over; a body that gained none still needs
    // its own mass set.
    ApplyMass(rb);
    m_Events.Flush();
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    // The velocities are kept in the component, in degrees for the spin, so that AddBody can start
    // the body again with them.
    rb->m_Velocity = FromB2(rb->m_Body->GetLinearVelocity());
    rb->m_AngularVelocity = rb->m_Body->GetAngularVelocity() * Mathf::Rad2Deg;
    // A copy, because Detach erases from the body's own list while this loop runs.
    std::vector<Collider2D*> carried = rb->m_Colliders;
    for (Collider2D* c : carried) Detach(c);
    m_Box2D->DestroyBody(rb->m_Body);
    // Must be null before the colliders attach again: Attach may find this same component up the
    // hierarchy, and a null body tells it to let them rest.
    rb->m_Body = nullptr;
    rb->m_HasMoveTarget = false;
    std::erase(m_Bodies, rb);
    // Colliders still in play move to the next body up, or become static; under a body that is
    // only disabled they rest until it comes back.
    for (Collider2D* c : carried) {
        if (c->m_Physics == this && c->isActiveAndEnabled()) Attach(c);
    }
    m_Events.Flush();
}

// Expects a detached collider, or its fixtures would be doubled. It leaves one of three states:
// carried by a rigidbody, on its own static body, or with no body at all.
void PhysicsWorld::Attach(Collider2D* c) {
    // Zero makes SyncCollider compare the hierarchy again the next time this transform changes.
    c->m_BodyChecked = 0;
    PiecesChanged();
    int layer = c->gameObject()->layer();
    c->m_Layer = LayerMask::Simulated(layer);
    if (c->m_Layer != layer) WarnAboutLayer(c);
    Rigidbody2D* rb = c->gameObject()->GetComponentInParent<Rigidbody2D>();
    Pose2D pose = Pose2D::Of(*c->transform());
    c->m_SyncedChange = c->transform()->changeCount();
    if (rb) {
        if (!rb->m_Body) return; // the body is out of the simulation: rest with it
        c->m_Attached = rb;
        c->m_Body = rb->m_Body;
        rb->m_Colliders.push_back(c);
    } else {
        if (!pose.IsFinite()) {
            Log::Error("Collider2D on '" + c->name() + "' has no finite pose; it is left out");
            return;
        }
        b2BodyDef def;
        def.position = Engine::ToB2(pose.origin);
        def.angle = pose.Angle();
        // A default b2BodyDef is static, so a collider without a rigidbody stays put. Only
        // m_OwnBody is destroyed in Detach; a rigidbody's body is merely borrowed.
        c->m_OwnBody = c->m_Body = m_Box2D->CreateBody(&def);
    }
    b2Transform bodyPose = c->m_Body->GetTransform();
    // With the Box2D body still at x = 0, its transform moved to 5 and the collider at 6, the
    // shape must sit 1 from the body, not 6.
    if (rb && !rb->PoseIsSynced()) {
        // The body goes to its hand-moved transform at the next step; the shape must go with it.
        Pose2D moved = Pose2D::Of(*rb->transform());
        if (moved.IsFinite()) bodyPose.Set(Engine::ToB2(moved.origin), moved.Angle());
    }
    c->m_Frame = ShapeFrame::Between(pose, bodyPose);
    // SyncCollider compares against this to skip colliders that were only carried along by their
    // body.
    if (rb) c->m_Placement = c->PlacementOnBody();
    BuildFixtures(c);
    if (rb) ApplyMass(rb);
}

// Also works on a resting collider, which has no body to leave. Exits are only recorded here; the
// callers flush once their own lists are in order.
void PhysicsWorld::Detach(Collider2D* c) {
    c->m_BodyChecked = 0;
    PiecesChanged();
    m_Triggers.Remove(c, m_Events);
    if (!c->m_Body) return;
    // Has to precede DestroyBody, which would free the fixtures and leave m_Fixtures dangling.
    DestroyFixtures(c);
    if (c->m_OwnBody) m_Box2D->DestroyBody(c->m_OwnBody);
    c->m_OwnBody = nullptr;
    c->m_Body = nullptr;
    if (Rigidbody2D* rb = c->m_Attached) {
        std::erase(rb->m_Colliders, c);
        c->m_Attached = nullptr;
        // The remaining colliders now decide the centre and spread of mass.
        ApplyMass(rb);
    }
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
    if (!c->m_Fixtures.empty()) PiecesChanged();
    for (b2Fixture* f : c->m_Fixtures) c->m_Body->DestroyFixture(f); // ends touching contacts
    c->m_Fixtures.clear();
    if (c->m_TriggerShapes) c->m_TriggerShapes->Clear();
}

void PhysicsWorld::BuildFixtures(Collider2D* c) {
    m_Shapes.Clear();
    c->BuildShapes(c->m_Frame, m_Shapes);
    WarnAboutShape(c);
    if (c->m_IsTrigger) {
        // Kept out of Box2D, so triggers carry no mass and touch nothing there.
        if (!c->m_TriggerShapes) c->m_TriggerShapes = std::make_unique<ShapeList>();
        *c->m_TriggerShapes = m_Shapes;
        return;
    }
    PiecesChanged();
    for (const Shape& shape : m_Shapes.shapes()) {
        b2FixtureDef def;
        // Pointing into the scratch list is enough, as CreateFixture clones the shape.
        def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
        // Only the proportions between pieces matter, since ApplyMass scales the total to the
        // body's own mass.
        def.density = 1.0f;
        def.friction = c->m_Material.friction;
        def.restitution = c->m_Material.bounciness;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->m_Fixtures.push_back(c->m_Body->CreateFixture(&def));
    }
}

bool PhysicsWorld::ReshapeInPlace(Collider2D* c) {
    // A trigger's overlaps belong to the collider, whatever its pieces: they carry on anyway.
    if (c->m_IsTrigger) {
        BuildFixtures(c);
        return true;
    }
    // Same pieces of the same kinds: change them where they are, so that contacts carry on
    // (a fighter that grows keeps standing on the floor).
    m_Shapes.Clear();
    c->BuildShapes(c->m_Frame, m_Shapes);
    const auto& shapes = m_Shapes.shapes();
    // Returning false here or below leaves the fixtures untouched, so Reshape can destroy and
    // rebuild them. All kinds are checked before any shape is overwritten.
    if (shapes.size() != c->m_Fixtures.size()) return false;
    for (size_t i = 0; i < shapes.size(); ++i) {
        b2Shape::Type type = std::visit([](const auto& s) { return s.m_type; }, shapes[i]);
        if (c->m_Fixtures[i]->GetType() != type) return false;
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* target = c->m_Fixtures[i]->GetShape();
        // The matching type tag makes the cast to the concrete shape valid.
        std::visit([&](const auto& s) { *static_cast<std::decay_t<decltype(s)>*>(target) = s; }, shapes[i]);
    }
    c->m_Body->SetTransform(c->m_Body->GetPosition(), c->m_Body->GetAngle()); // refresh the broad-phase boxes
    WarnAboutShape(c);
    return true;
}

void PhysicsWorld::Reshape(Collider2D* c) {
    // A resting collider has nothing to reshape; Attach builds its shapes afresh.
    if (!c->m_Body) return;
    if (!ReshapeInPlace(c)) {
        DestroyFixtures(c);
        BuildFixtures(c);
    }
    if (c->m_Attached) ApplyMass(c->m_Attached);
    m_Events.Flush();
}

void PhysicsWorld::Rebuild(Collider2D* c) {
    Detach(c);
    Attach(c);
    m_Events.Flush();
}

void PhysicsWorld::MaterialChanged(Collider2D* c) {
    // Fixtures come first: a contact holds values mixed from its two fixtures when it began, and
    // the resets below mix them again from the new ones.
    for (b2Fixture* f : c->m_Fixtures) {
        f->SetFriction(c->m_Material.friction);
        f->SetRestitution(c->m_Material.bounciness);
    }
    if (!c->m_Body) return;
    for (b2ContactEdge* edge = c->m_Body->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D* rb) {
    rb->m_Body->SetType(ToB2(rb->m_Type)); // ends its contacts; new ones begin next step
    // SetType recomputes mass from the fixtures' density, so the body's own mass has to be put
    // back.
    ApplyMass(rb);
    m_Events.Flush();
}

void PhysicsWorld::ApplyMass(Rigidbody2D* rb) {
    b2Body* body = rb->m_Body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // The colliders give the centre and the spread of mass; the body's mass is its own.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float mass = rb->m_Mass;
    float arm = b2Dot(data.center, data.center);
    if (data.mass > 0) {
        // Box2D gives inertia about the body's origin: move it to the centre of mass, scale it,
        // move it back. With mass 4, centre (1, 0), inertia 6 and a wanted mass of 2, that is (6 -
        // 4) * 2 / 4 + 2 * 1 = 3.
        data.I = (data.I - data.mass * arm) * (mass / data.mass) + mass * arm;
    } else {
        // No solid pieces, perhaps only triggers: the mass sits at the origin, and zero inertia
        // keeps torques from turning the body.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsWorld::SetIgnoreLayerCollision(int a, int b, bool ignore) {
    m_Matrix.SetIgnore(a, b, ignore);
    for (Collider2D* c : m_Colliders) {
        // Existing contacts are filtered again at the next step. Triggers have no fixtures; their
        // pass is handed the matrix every step.
        for (b2Fixture* f : c->m_Fixtures) f->Refilter();
    }
}

void PhysicsWorld::WarnAboutShape(Collider2D* c) {
    // Reads the count left in the scratch list, so it must run before another collider's shapes
    // are built. Each collider warns once.
    if (m_Shapes.rejected() == 0 || c->m_WarnedShape) return;
    c->m_WarnedShape = true;
    Log::Warning("Collider2D on '" + c->name() + "': " + std::to_string(m_Shapes.rejected()) +
                 " piece(s) too small or flat to simulate are left out");
}

} // namespace Engine
