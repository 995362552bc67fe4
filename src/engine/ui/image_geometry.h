#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

/// How a filled image grows with its fill amount.
/// Origins: Horizontal 0 left, 1 right. Vertical 0 bottom, 1 top. Radial90 (around a corner)
/// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right. Radial180 (around the middle of an
/// edge) 0 bottom, 1 left, 2 top, 3 right. Radial360 (around the centre, starting from the middle
/// of an edge) 0 bottom, 1 right, 2 top, 3 left.
enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// The triangles of the image types, in the rectangle's local space. Sizes in canvas units equal
/// sprite pixels.
namespace ImageGeometry {

/// The largest part of `rect` with the sprite's aspect, placed by the pivot in the spare room.
Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot);
/// The whole sprite stretched over the rectangle.
void Simple(UIMesh& mesh, Rect rect);
/// Nine slices: corners unstretched, edges stretched one way, the centre both ways (left out
/// without `fillCenter`). Borders shrink in proportion when the rectangle is smaller than they are.
void Sliced(UIMesh& mesh, Rect rect, SpriteBorder border, Vector2 spriteSize, bool fillCenter);
/// The sprite repeated at its own size from the bottom-left corner, the last row and column cut.
void Tiled(UIMesh& mesh, Rect rect, Vector2 tileSize);
/// `amount` (0 to 1) of the rectangle by the method; radial fills run clockwise or against it.
void Filled(UIMesh& mesh, Rect rect, ImageFillMethod method, int origin, bool clockwise, float amount);

} // namespace ImageGeometry

} // namespace Engine
