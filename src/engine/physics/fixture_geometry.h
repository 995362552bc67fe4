#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/shape_list.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <variant>

namespace Engine {

class Collider2D;

/// The collider a Box2D fixture belongs to (every fixture we create carries it).
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

/// One convex piece of a simulated collider, as the queries see it: its shape in the frame of
/// the collider's body, and that body's pose.
struct ColliderPiece {
    Collider2D* collider = nullptr;
    const b2Shape* shape = nullptr;
    const b2Transform* xf = nullptr;
};

/// Walks a simulated collider's pieces: the shapes of a solid collider's fixtures (their boxes
/// are Box2D's, around the last step's sweep) and a trigger's own shapes, which Box2D never sees
/// (boxed where the body is now).
struct ColliderPieces {
    template <class F>
    static void ForEach(const Collider2D& c, F&& f) {
        if (!c.m_Body) return;
        if (c.m_IsTrigger) {
            if (!c.m_TriggerShapes) return;
            const b2Transform& xf = c.m_Body->GetTransform();
            for (const Shape& s : c.m_TriggerShapes->shapes()) {
                const b2Shape& shape = std::visit([](const auto& v) -> const b2Shape& { return v; }, s);
                b2AABB box;
                shape.ComputeAABB(&box, xf, 0);
                f(shape, box);
            }
            return;
        }
        for (const b2Fixture* fixture : c.m_Fixtures) f(*fixture->GetShape(), fixture->GetAABB(0));
    }
};

struct NearestPoint {
    Vector2 point;
    float distance = 0; // 0 when `from` is inside (the point is then `from` itself)
};

/// The point of a shape's surface, placed by `xf`, nearest to `from`.
NearestPoint NearestPointOn(const b2Shape& shape, const b2Transform& xf, Vector2 from);

} // namespace Engine
