#pragma once

#include <cstdint>
#include <vector>

class b2World;

namespace Engine {

class Collider2D;
class CollisionMatrix;
class ContactEvents;

/// Finds which trigger colliders overlap which colliders after each step and turns the changes
/// into enter, stay and exit events. Box2D only reports sensors that touch a dynamic body; this
/// pass also sees kinematic and static bodies (a kinematic bullet in a static wall, a fighter
/// made kinematic while it stands in an area). Two colliders on static bodies never meet.
class TriggerTracker {
public:
    /// `colliders` are all the registered colliders; the triggers among them are examined.
    void Update(const b2World& world, const std::vector<Collider2D*>& colliders, const CollisionMatrix& matrix,
                ContactEvents& events);
    /// Ends the overlaps of a collider that leaves the simulation.
    void Remove(const Collider2D* collider, ContactEvents& events);

private:
    struct Pair {
        int64_t low, high;  // instance ids: a stable, deterministic order
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const { return low < o.low || (low == o.low && high < o.high); }
        bool operator==(const Pair& o) const { return low == o.low && high == o.high; }
    };
    std::vector<Pair> m_Current;
    std::vector<Pair> m_Next;
};

} // namespace Engine
