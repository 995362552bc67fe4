#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {

class Collider2D;

struct ContactEvent {
    enum class Kind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    ContactEvent(Kind kind_, Collider2D* a_, Collider2D* b_) : kind(kind_), a(a_), b(b_) {}

    Kind kind;
    Collider2D* a;
    Collider2D* b;
    Vector2 normal;           // from a towards b
    Vector2 relativeVelocity; // of b relative to a
    std::array<Vector2, 2> points{};
    int pointCount = 0;
};

/// Records Box2D's solid contacts inside the step (it only records: the world is locked there)
/// and hands every contact event to the components of both objects afterwards.
///
/// Colliders in events are raw pointers: a collider leaves every event and pair before its memory
/// goes, because each removal ends its contacts and flushes them (see PhysicsWorld).
class ContactEvents final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactEvents(const CollisionMatrix& matrix) : m_Matrix(matrix) {}

    void Push(const ContactEvent& event) { m_Queue.push_back(event); }
    /// Delivers the queued events in order. Events queued by the callbacks themselves (a removal
    /// ends contacts) are delivered in the same pass, after the ones before them.
    void Flush();

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    struct PairKey {
        int64_t low, high;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<int64_t>()(k.low) * 31 + std::hash<int64_t>()(k.high);
        }
    };
    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
    void Deliver(const ContactEvent& event);

    const CollisionMatrix& m_Matrix;
    /// Touching fixture contacts per collider pair: a capsule is three fixtures, one contact.
    std::unordered_map<PairKey, int, PairHash> m_Touching;
    std::vector<ContactEvent> m_Queue;
    bool m_Flushing = false;
};

} // namespace Engine
