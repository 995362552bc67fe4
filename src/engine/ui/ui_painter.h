#pragma once

#include "engine/core/math.h"

namespace Engine {

class Sprite;
class Transform;
struct TextLayout;
struct UIMesh;

/// What graphics draw through. The draw pass implements it over an SDL renderer; coordinates are
/// in the local space of `space`, whose world space is screen pixels.
class UIPainter {
public:
    virtual ~UIPainter() = default;
    /// Triangles showing the sprite, multiplied by `color`; a plain colour without a sprite.
    virtual void DrawMesh(const Transform& space, const UIMesh& mesh, const Sprite* sprite, Color color) = 0;
    /// Laid-out glyphs, each in its own colour multiplied by `tint`.
    virtual void DrawText(const Transform& space, const TextLayout& layout, Color tint) = 0;
};

} // namespace Engine
