#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Engine {

/// A corner of a UI triangle: position in the graphic's local space (canvas units) and the point
/// of the sprite it shows, as fractions of the sprite (0,0 bottom-left to 1,1 top-right).
struct UIVertex {
    Vector2 position;
    Vector2 uv;
};

/// Triangles a graphic draws, three indices each.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// An axis-aligned quad showing the `uv` part of the sprite.
    void AddQuad(Rect position, Rect uv);
    /// A polygon whose first point sees all of it (star-shaped around it), as a fan of triangles.
    void AddFan(const std::vector<UIVertex>& polygon);
};

} // namespace Engine
