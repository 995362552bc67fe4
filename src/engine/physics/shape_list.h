#pragma once

#include "engine/core/math.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <variant>
#include <vector>

namespace Engine {

using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

/// The Box2D shapes a collider is made of, in body coordinates. Degenerate pieces (too small,
/// flat, or with coincident points) are left out and counted, since Box2D cannot take them.
class ShapeList {
public:
    void Clear() {
        m_Shapes.clear();
        m_Rejected = 0;
    }
    void AddCircle(Vector2 center, float radius);
    /// A convex polygon of at most 8 points in any order.
    void AddPolygon(std::span<const Vector2> points);
    /// A two-sided segment.
    void AddEdge(Vector2 a, Vector2 b);

    const std::vector<Shape>& shapes() const { return m_Shapes; }
    int rejected() const { return m_Rejected; }

private:
    std::vector<Shape> m_Shapes;
    int m_Rejected = 0;
};

} // namespace Engine
