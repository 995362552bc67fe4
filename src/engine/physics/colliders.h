#pragma once

#include "engine/physics/collider2d.h"

#include <vector>

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

private:
    Vector2 m_Size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

private:
    float m_Radius = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

/// A rectangle with round ends: along the longer side of `size` in `direction`, with end circles
/// as wide as the shorter side (a circle when the length does not exceed the width).
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return m_Direction; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

private:
    Vector2 m_Size{0.5f, 1.0f};
    CapsuleDirection2D m_Direction = CapsuleDirection2D::Vertical;
};

/// A solid simple polygon (convex or not, either winding), split into convex pieces.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<std::vector<Vector2>> m_Pieces{m_Points};
};

/// An open chain of two-sided segments through `points`.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return m_Points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const ShapeFrame& frame, ShapeList& out) const override;

private:
    std::vector<Vector2> m_Points{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace Engine
