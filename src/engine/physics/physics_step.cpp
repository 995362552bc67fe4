#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_timer.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#if defined(__linux__)
// Box2D times every step, island and solver phase for a profile we never read: two clock reads
// each, a twentieth of a match. The library calls its timer through the dynamic linker, so the
// program's own definitions stand in for it (this file is linked wherever bodies step).
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
#endif

namespace Engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Box2D keeps a fixture's broad-phase proxies to itself; a class derived from it may name them.
struct FixtureProxies : b2Fixture {
    static constexpr b2FixtureProxy* b2Fixture::*kProxies = &FixtureProxies::m_proxies;
    static constexpr int32 b2Fixture::*kCount = &FixtureProxies::m_proxyCount;
};

/// Farther than this in one step, a hand move is a jump (a rebirth), not motion that goes on.
constexpr float kLongestHandMove = 1.0f;
/// Fixtures of one body whose proxies a teleport moves itself (a fighter has a handful).
constexpr int kMostHiddenFixtures = 16;

/// Moves a body to a pose read from a transform, keeping its turn count when only its position
/// changed. A body moved by hand step after step (a fighter walks by translation) would leave
/// its broad-phase boxes every other step, as Box2D only stretches them along motion it
/// simulates itself: the boxes are stretched along the move and the next step's fall, just as
/// Box2D does for simulated motion, so they last several steps. Box2D's own SetTransform would
/// box every fixture again with no stretch (throwing away a stretch longer than a box's margin,
/// so an airborne walker was put back into the tree twice a step): the fixtures hide their
/// proxies from it, and each proxy is moved once, here.
void Teleport(b2Body* body, const Pose2D& pose, b2BroadPhase& broadPhase, float dt) {
    b2Vec2 position = ToB2(pose.origin);
    float angle = pose.Angle();
    const b2Rot& q = body->GetTransform().q;
    bool turned = std::fabs(q.c - std::cos(angle)) > 1e-6f || std::fabs(q.s - std::sin(angle)) > 1e-6f;
    if (!turned && position == body->GetPosition()) return;
    float turnedTo = turned ? angle : body->GetAngle();
    b2Vec2 move = position - body->GetPosition();
    const b2Vec2 ahead = move.Length() <= kLongestHandMove ? move + dt * body->GetLinearVelocity() : b2Vec2_zero;
    std::array<int32, kMostHiddenFixtures> counts{};
    int hidden = 0;
    for (b2Fixture* f = body->GetFixtureList(); f && hidden < kMostHiddenFixtures; f = f->GetNext()) {
        counts[hidden++] = std::exchange(f->*FixtureProxies::kCount, 0);
    }
    body->SetTransform(position, turnedTo);
    const b2Transform& xf = body->GetTransform();
    // Any fixtures past the hidden ones SetTransform has boxed itself.
    b2Fixture* f = body->GetFixtureList();
    for (int index = 0; index < hidden; ++index, f = f->GetNext()) {
        f->*FixtureProxies::kCount = counts[index];
        b2FixtureProxy* proxies = f->*FixtureProxies::kProxies;
        for (int32 i = 0; i < counts[index]; ++i) {
            f->GetShape()->ComputeAABB(&proxies[i].aabb, xf, proxies[i].childIndex);
            broadPhase.MoveProxy(proxies[i].proxyId, proxies[i].aabb, ahead);
        }
    }
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

} // namespace

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0)) return;
    SyncBeforeStep(dt);
    m_Box2D->Step(dt, kVelocityIterations, kPositionIterations);
    SyncAfterStep();
    m_Events.Flush();
    // Objects destroyed by the callbacks leave now, while their memory still lives.
    RemoveDead();
}

void PhysicsWorld::RemoveDead() {
    // A removal delivers exits, whose callbacks may destroy more: look again after each one.
    for (bool found = true; found;) {
        found = false;
        for (Rigidbody2D* rb : m_Bodies) {
            if (rb->IsAlive()) continue;
            RemoveBody(rb);
            found = true;
            break;
        }
        for (Collider2D* c : m_Colliders) {
            if (found || c->IsAlive()) continue;
            RemoveCollider(c);
            found = true;
            break;
        }
    }
}

b2BroadPhase& PhysicsWorld::BroadPhase() {
    return const_cast<b2BroadPhase&>(m_Box2D->GetContactManager().m_broadPhase);
}

void PhysicsWorld::SyncBeforeStep(float dt) {
    RemoveDead();
    for (Rigidbody2D* rb : m_Bodies) SyncBody(rb, dt);
    for (size_t i = 0; i < m_Colliders.size(); ++i) SyncCollider(m_Colliders[i], dt);
    for (SurfaceEffector2D* effector : m_Effectors) {
        for (const auto& component : effector->gameObject()->components()) {
            if (auto* c = dynamic_cast<Collider2D*>(component.get())) c->m_SurfaceSpeed = effector->speed();
        }
    }
    for (Rigidbody2D* rb : m_Bodies) {
        b2Body* body = rb->m_Body;
        if (rb->m_HasMoveTarget) {
            rb->m_VelocityBeforeMove = FromB2(body->GetLinearVelocity());
            body->SetLinearVelocity(ToB2((rb->m_MoveTarget - FromB2(body->GetPosition())) / dt));
        }
        rb->m_PositionBeforeStep = FromB2(body->GetPosition());
        rb->m_AngleBeforeStep = body->GetAngle();
    }
}

void PhysicsWorld::SyncBody(Rigidbody2D* rb, float dt) {
    Transform* t = rb->transform();
    if (t->changeCount() == rb->m_SyncedChange) return;
    rb->m_SyncedChange = t->changeCount();
    Pose2D pose = Pose2D::Of(*t);
    if (!pose.IsFinite()) {
        if (!rb->m_WarnedPose)
            Log::Error("Rigidbody2D on '" + rb->name() + "' was moved to a pose that is not finite; ignored");
        rb->m_WarnedPose = true;
        return;
    }
    Teleport(rb->m_Body, pose, BroadPhase(), dt);
}

void PhysicsWorld::SyncCollider(Collider2D* c, float dt) {
    c->m_SurfaceSpeed = 0;
    if (!c->m_Body) {
        // Resting with a disabled body: take part again once that body is back or gone.
        Rigidbody2D* rb = c->gameObject()->GetComponentInParent<Rigidbody2D>();
        if (!rb || rb->m_Body) Rebuild(c);
        return;
    }
    int layer = LayerMask::Simulated(c->gameObject()->layer());
    if (layer != c->m_Layer) {
        c->m_Layer = layer;
        for (b2Fixture* f : c->m_Fixtures) f->Refilter();
    }
    Transform* t = c->transform();
    if (t->changeCount() == c->m_SyncedChange) return;
    // Reparented under another body (or away from one)? Only a hierarchy change at the collider
    // or above it can tell.
    if (c->m_BodyChecked != m_World.hierarchyChanges()) {
        if (t->latestHierarchyChange() > c->m_BodyChecked &&
            c->gameObject()->GetComponentInParent<Rigidbody2D>() != c->m_Attached) {
            Rebuild(c);
            return;
        }
        c->m_BodyChecked = m_World.hierarchyChanges();
    }
    c->m_SyncedChange = t->changeCount();
    // Carried along by its body (a fighter's feet as it walks): the shapes sit where they sat.
    if (c->m_Attached && c->PlacementOnBody() == c->m_Placement) return;
    Pose2D pose = Pose2D::Of(*t);
    if (!pose.IsFinite()) return;
    if (c->m_OwnBody) Teleport(c->m_OwnBody, pose, BroadPhase(), dt);
    ShapeFrame frame = ShapeFrame::Between(pose, c->m_Body->GetTransform());
    if (c->m_Attached) c->m_Placement = c->PlacementOnBody();
    if (frame.NearlyEquals(c->m_Frame)) return;
    c->m_Frame = frame;
    Reshape(c);
}

void PhysicsWorld::SyncAfterStep() {
    m_Moved.clear();
    for (Rigidbody2D* rb : m_Bodies) {
        b2Body* body = rb->m_Body;
        if (rb->m_HasMoveTarget) {
            body->SetLinearVelocity(ToB2(rb->m_VelocityBeforeMove));
            rb->m_HasMoveTarget = false;
        }
        if (FromB2(body->GetPosition()) == rb->m_PositionBeforeStep && body->GetAngle() == rb->m_AngleBeforeStep)
            continue;
        m_Moved.push_back({Depth(rb->transform()), rb->GetInstanceID(), rb});
    }
    // Parents first, so that a child body ends where it is, not where its parent carried it.
    std::sort(m_Moved.begin(), m_Moved.end(),
              [](const Moved& a, const Moved& b) { return a.depth < b.depth || (a.depth == b.depth && a.id < b.id); });
    for (const Moved& moved : m_Moved) WriteBack(moved.body);
    m_Triggers.Update(m_Colliders, m_Matrix, m_Events);
}

void PhysicsWorld::WriteBack(Rigidbody2D* rb) {
    Transform* t = rb->transform();
    b2Body* body = rb->m_Body;
    float turn = body->GetAngle() - rb->m_AngleBeforeStep;
    if (turn != 0) t->SetRotation(Quaternion::AngleAxis(turn * Mathf::Rad2Deg, {0, 0, 1}) * t->rotation());
    b2Vec2 p = body->GetPosition();
    t->SetPosition({p.x, p.y, t->position().z});
    rb->m_SyncedChange = t->changeCount();
}

} // namespace Engine
