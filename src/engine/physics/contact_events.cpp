/*
 * Turns Box2D's contact callbacks into enter and exit calls on components. During the step,
 * BeginContact and EndContact count the touching fixture pairs of two colliders in m_Touching and
 * queue an event when the count leaves zero or returns to it. Flush later passes the queue, along
 * with events added through Push, to Deliver, which calls the components on both sides.
 * ShouldCollide and PreSolve queue nothing: they settle whether fixtures collide and how a contact
 * is solved.
 */
#include "engine/physics/contact_events.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>

#include <algorithm>

namespace Engine {
namespace {

// Both bodies are measured at the same world point, so their spin counts as well as their linear
// velocity.
Vector2 RelativeVelocity(b2Contact* contact, b2Vec2 at) {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    return FromB2(b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at));
}

/// Calls `hook` on every active component of the collider's object, then of its body's object.
template <class F>
void ForEachReceiver(Collider2D* self, F&& hook) {
    GameObject* own = self->gameObject();
    Rigidbody2D* body = self->attachedRigidbody();
    // Stays null when the body sits on the collider's own object, whose components would otherwise
    // be called twice.
    GameObject* bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    for (GameObject* go : {own, bodyObject}) {
        if (!go) continue;
        const auto& components = go->components(); // callbacks may add components: index afresh
        // Taken before the loop, so components appended by a callback miss the current event; the
        // second bound in the loop covers a list that has shrunk.
        size_t count = components.size();
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->isActiveAndEnabled()) hook(c);
        }
    }
}

// Builds the collision from one side's view: the normal points towards the receiver and the
// velocity is the other collider's relative to it. For an event normal of (0, 1), side a gets (0,
// -1) and side b gets (0, 1).
Collision2D Seen(const ContactEvent& e, bool fromA) {
    Collision2D c;
    c.thisCollider = fromA ? e.a : e.b;
    c.collider = fromA ? e.b : e.a;
    c.thisRigidbody = c.thisCollider->attachedRigidbody();
    c.rigidbody = c.collider->attachedRigidbody();
    c.relativeVelocity = fromA ? e.relativeVelocity : -e.relativeVelocity;
    Vector2 normal = fromA ? -e.normal : e.normal;
    c.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) c.contacts[i] = {e.points[i], normal};
    return c;
}

} // namespace

// Sorts the two ids, so a pair has one key whichever fixture Box2D names first: 7 and 3 give {3,
// 7} in both orders.
ContactEvents::PairKey ContactEvents::KeyOf(const Collider2D* a, const Collider2D* b) {
    int64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return {std::min(ia, ib), std::max(ia, ib)};
}

GameObject* Collision2D::gameObject() const { return collider->gameObject(); }

Transform* Collision2D::transform() const { return collider->transform(); }

bool ContactEvents::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return ColliderOf(fixtureA)->Meets(*ColliderOf(fixtureB), m_Matrix);
}

void ContactEvents::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    PairKey key = KeyOf(a, b);
    // A new pair starts at 0, so its first touching fixtures make 1 and go on; further ones only
    // raise the count.
    if (++m_Touching[key] != 1) return;
    ContactEvent e{ContactEvent::Kind::CollisionEnter, a, b};
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    e.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromB2(manifold.points[i]);
    e.normal = FromB2(manifold.normal);
    // Without contact points there is no points[0] to read, so the velocity is taken at the centre
    // of mass of B's body.
    b2Vec2 at = e.pointCount > 0 ? manifold.points[0] : contact->GetFixtureB()->GetBody()->GetWorldCenter();
    e.relativeVelocity = RelativeVelocity(contact, at);
    m_Queue.push_back(e);
}

void ContactEvents::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    PairKey key = KeyOf(a, b);
    auto it = m_Touching.find(key);
    // The exit waits for the last fixture contact: a count of three goes 2, 1, 0 and queues one
    // event. A pair that is not in the map is ignored.
    if (it == m_Touching.end() || --it->second > 0) return;
    m_Touching.erase(it);
    ContactEvent e{ContactEvent::Kind::CollisionExit, a, b};
    e.relativeVelocity = RelativeVelocity(contact, contact->GetFixtureB()->GetBody()->GetWorldCenter());
    m_Queue.push_back(e);
}

void ContactEvents::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Still touching for the callbacks, but not solved for this step.
    if ((a->m_PassThroughLayers & (1 << b->m_Layer)) || (b->m_PassThroughLayers & (1 << a->m_Layer))) {
        // Box2D enables a contact again at each update, so this has to be repeated in every step
        // while the two touch.
        contact->SetEnabled(false);
        return;
    }
    contact->SetTangentSpeed(a->m_SurfaceSpeed + b->m_SurfaceSpeed);
}

void ContactEvents::Flush() {
    // A Flush called from inside a callback returns here; the outer loop delivers whatever was
    // queued meanwhile.
    if (m_Flushing) return;
    m_Flushing = true;
    for (size_t i = 0; i < m_Queue.size(); ++i) {
        ContactEvent e = m_Queue[i]; // a copy: callbacks may queue more and move the queue
        Deliver(e);
    }
    m_Queue.clear();
    m_Flushing = false;
}

void ContactEvents::Deliver(const ContactEvent& e) {
    using Kind = ContactEvent::Kind;
    switch (e.kind) {
    case Kind::TriggerEnter:
        ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerEnter2D(e.b); });
        ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerEnter2D(e.a); });
        break;
    case Kind::TriggerStay:
        // A collider that left during this delivery gets no more stays, only its exit.
        if (!e.a->IsSimulated() || !e.b->IsSimulated()) break;
        ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerStay2D(e.b); });
        ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerStay2D(e.a); });
        break;
    case Kind::TriggerExit:
        ForEachReceiver(e.a, [&](Component* c) { c->OnTriggerExit2D(e.b); });
        ForEachReceiver(e.b, [&](Component* c) { c->OnTriggerExit2D(e.a); });
        break;
    case Kind::CollisionEnter:
    case Kind::CollisionExit: {
        bool enter = e.kind == Kind::CollisionEnter;
        for (bool fromA : {true, false}) {
            Collision2D seen = Seen(e, fromA); // read after the other side's callbacks
            ForEachReceiver(seen.thisCollider,
                            [&](Component* c) { enter ? c->OnCollisionEnter2D(seen) : c->OnCollisionExit2D(seen); });
        }
        break;
    }
    }
}

} // namespace Engine
