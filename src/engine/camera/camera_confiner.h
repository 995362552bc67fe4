#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {

class PolygonCollider2D;

/// Keeps a camera's view inside a bounding polygon (the arena outline). The view is confined to
/// the polygon's world-space bounds; a view larger than the bounds along an axis is centred on
/// them along that axis.
class CameraConfiner : public Component {
public:
    /// The outline to stay inside; nothing (or a destroyed one) confines nothing.
    void SetBoundingShape(PolygonCollider2D* shape);
    PolygonCollider2D* boundingShape() const { return m_BoundingShape.get(); }

    /// The view centre nearest to `centre` whose view of half size `halfExtents` stays inside.
    Vector2 Confine(Vector2 centre, Vector2 halfExtents) const;
    /// The bounds of the outline in world space; empty (zero size) without one.
    Rect WorldBounds() const;

private:
    Ref<PolygonCollider2D> m_BoundingShape;
};

} // namespace Engine
