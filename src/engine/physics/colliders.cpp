/*
 * Turns each collider's local geometry into the convex pieces, circles and edges that physics
 * works with. Setters store the new geometry and call GeometryChanged; BuildShapes then maps it
 * through the frame into the body's units. Boxes and capsules scale their measures first and use
 * Place, while the others hand unscaled points to Apply.
 */
#include "engine/physics/colliders.h"

#include "engine/core/log.h"
#include "engine/physics/polygon_decomposition.h"
#include "engine/physics/shape_list.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

float Area(const std::vector<Vector2>& points) {
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Vector2 a = points[i], b = points[(i + 1) % points.size()];
        // Shoelace sum: the sign depends on the winding, hence the absolute value at the end. A
        // unit square sums to 2 and gives 1.
        area += a.x * b.y - a.y * b.x;
    }
    return std::fabs(area) * 0.5f;
}

/// An axis-aligned rectangle given in already-scaled body-frame units.
void AddScaledRect(const ShapeFrame& frame, Vector2 center, Vector2 half, ShapeList& out) {
    std::array<Vector2, 4> corners = {
        frame.Place({center.x - half.x, center.y - half.y}), frame.Place({center.x + half.x, center.y - half.y}),
        frame.Place({center.x + half.x, center.y + half.y}), frame.Place({center.x - half.x, center.y + half.y})};
    out.AddPolygon(corners);
}

} // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    m_Size = size;
    GeometryChanged();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
    Vector2 o = offset(), h = m_Size * 0.5f;
    AddScaledRect(frame, {o.x * frame.scaleX, o.y * frame.scaleY}, {h.x * frame.scaleX, h.y * frame.scaleY}, out);
}

void CircleCollider2D::SetRadius(float radius) {
    m_Radius = radius;
    GeometryChanged();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // A circle stays round under uneven scale, so the radius takes a single factor.
    out.AddCircle(frame.Apply(offset()), m_Radius * frame.MaxScale());
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    m_Size = size;
    GeometryChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    m_Direction = direction;
    GeometryChanged();
}

void CapsuleCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // Built in scaled units so that a stretched capsule stays a capsule.
    Vector2 center{offset().x * frame.scaleX, offset().y * frame.scaleY};
    // Mirroring makes a scale negative, and lengths must not follow it.
    float width = std::fabs(m_Size.x * frame.scaleX), height = std::fabs(m_Size.y * frame.scaleY);
    bool vertical = m_Direction == CapsuleDirection2D::Vertical;
    float length = vertical ? height : width, thickness = vertical ? width : height;
    float radius = thickness * 0.5f;
    // A vertical 1 by 2 capsule has radius 0.5 and half 0.5: a 1 by 1 rectangle with circles
    // centred 0.5 above and below the middle.
    float half = length * 0.5f - radius; // from the centre to each end circle
    // Too short for a middle part. A vertical capsule 2 wide and 1 high gives half = -0.5 and
    // becomes a circle of radius 1.
    if (half < b2_linearSlop) {
        out.AddCircle(frame.Place(center), std::max(length, thickness) * 0.5f);
        return;
    }
    Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    AddScaledRect(frame, center, vertical ? Vector2{radius, half} : Vector2{half, radius}, out);
    out.AddCircle(frame.Place(center - axis), radius);
    out.AddCircle(frame.Place(center + axis), radius);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    m_Pieces = DecomposePolygon(m_Points, b2_maxPolygonVertices);
    float covered = 0;
    for (const auto& piece : m_Pieces) covered += Area(piece);
    // The area test allows 0.1% for rounding. It cannot replace the crossing test: the two lobes
    // of a symmetric bow tie cancel to an area of 0. The collider keeps whatever pieces were
    // found.
    if (!IsSimplePolygon(m_Points) || m_Pieces.empty() || covered < Area(m_Points) * 0.999f) {
        Log::Warning("PolygonCollider2D on '" + name() +
                     "': the outline crosses itself or is flat; part of it is left out");
    }
    GeometryChanged();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // Large enough for each piece, because SetPoints passes the same limit to the decomposition
    // and the default outline has 4 points.
    std::array<Vector2, b2_maxPolygonVertices> mapped{};
    for (const auto& piece : m_Pieces) {
        for (size_t i = 0; i < piece.size(); ++i) mapped[i] = frame.Apply(piece[i] + offset());
        // Passes just this piece's points; later slots may still hold those of a larger piece
        // before it.
        out.AddPolygon(std::span<const Vector2>(mapped.data(), piece.size()));
    }
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    m_Points = std::move(points);
    GeometryChanged();
}

void EdgeCollider2D::BuildShapes(const ShapeFrame& frame, ShapeList& out) const {
    // Writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list. Three points
    // give two edges, and the last is not joined to the first.
    for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
        out.AddEdge(frame.Apply(m_Points[i] + offset()), frame.Apply(m_Points[i + 1] + offset()));
    }
}

} // namespace Engine
