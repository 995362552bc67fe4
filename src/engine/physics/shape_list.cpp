/*
 * Turns circles, point sets and segments into Box2D shapes after checking their size and that
 * their numbers are finite. Each Add call either appends one shape or raises m_Rejected by one and
 * leaves the list as it was. The points must already be in body coordinates, as nothing here
 * transforms them.
 */
#include "engine/physics/shape_list.h"

#include "engine/physics/shape_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive when the path turns left at a, zero when
// the points lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

} // namespace

void ShapeList::AddCircle(Vector2 center, float radius) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius < b2_linearSlop) {
        ++m_Rejected;
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    m_Shapes.emplace_back(circle);
}

void ShapeList::AddPolygon(std::span<const Vector2> points) {
    // Box2D asserts on hulls it cannot build, so build the hull first (monotone chain) and keep
    // only polygons with real area and edges longer than its welding distance.
    std::array<Vector2, b2_maxPolygonVertices> sorted{};
    if (points.size() < 3 || points.size() > sorted.size()) {
        ++m_Rejected;
        return;
    }
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        if (!IsFinite(points[i])) {
            ++m_Rejected;
            return;
        }
        sorted[i] = points[i];
    }
    std::sort(sorted.begin(), sorted.begin() + n,
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<Vector2, 2 * b2_maxPolygonVertices> hull{};
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    // The upper chain walks back from the second-last point, and `lower` stops it from popping the
    // finished lower chain. The corners of a unit square leave 3 points after the first pass and 5
    // after both, so count is 4.
    for (size_t i = n - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], sorted[i]) <= 0) --k;
        hull[k++] = sorted[i];
    }
    size_t count = k - 1; // the last point repeats the first
    float area = 0;
    bool edgesLongEnough = count >= 3;
    for (size_t i = 0; i < count && edgesLongEnough; ++i) {
        Vector2 a = hull[i], b = hull[(i + 1) % count];
        area += a.x * b.y - a.y * b.x;
        edgesLongEnough = (b - a).magnitude() > b2_linearSlop;
    }
    // The sum is twice the area, hence the half; it is positive because the hull runs
    // counter-clockwise.
    if (!edgesLongEnough || area * 0.5f < b2_linearSlop * b2_linearSlop) {
        ++m_Rejected;
        return;
    }
    std::array<b2Vec2, b2_maxPolygonVertices> vertices{};
    for (size_t i = 0; i < count; ++i) vertices[i] = ToB2(hull[i]);
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int32>(count));
    m_Shapes.emplace_back(polygon);
}

void ShapeList::AddEdge(Vector2 a, Vector2 b) {
    if (!IsFinite(a) || !IsFinite(b) || (b - a).magnitude() <= b2_linearSlop) {
        ++m_Rejected;
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(a), ToB2(b));
    m_Shapes.emplace_back(edge);
}

} // namespace Engine
