#pragma once

#include "engine/physics/layers.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Collider2D;
class ContactEvents;

/// Finds which trigger colliders overlap which colliders after each step and turns the changes
/// into enter, stay and exit events. Box2D only reports sensors that touch a dynamic body; this
/// pass also sees kinematic and static bodies (a kinematic bullet in a static wall, a fighter
/// made kinematic while it stands in an area). Two colliders on static bodies never meet.
///
/// A trigger is tested only against the colliders of the layers it meets: a few fighters for
/// most areas, far fewer than a broad-phase query would hand back.
class TriggerTracker {
public:
    /// `colliders` are all the registered colliders; the triggers among them are examined.
    void Update(const std::vector<Collider2D*>& colliders, const CollisionMatrix& matrix, ContactEvents& events);
    /// Ends the overlaps of a collider that leaves the simulation.
    void Remove(const Collider2D* collider, ContactEvents& events);

private:
    struct Pair {
        int64_t low, high; // instance ids: a stable, deterministic order
        Collider2D* a;
        Collider2D* b;
        bool operator<(const Pair& o) const { return low < o.low || (low == o.low && high < o.high); }
        bool operator==(const Pair& o) const { return low == o.low && high == o.high; }
    };
    /// A simulated collider and the box around all its fixtures.
    struct Entry {
        Collider2D* collider;
        b2AABB box;
    };
    /// One of the trigger's pieces and its box, widened.
    struct Piece {
        const b2Shape* shape;
        b2AABB near;
    };
    /// Records the pair when the two overlap; `reach` is the box around the trigger's pieces,
    /// widened.
    void Test(Collider2D* trigger, const b2AABB& reach, const Entry& other, const CollisionMatrix& matrix);

    std::vector<Pair> m_Current;
    std::vector<Pair> m_Next;
    // Scratch of Update.
    std::array<std::vector<Entry>, LayerMask::kMaxLayers> m_ByLayer;
    std::vector<Piece> m_Pieces; // the trigger being tested
};

} // namespace Engine
