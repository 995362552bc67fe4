#pragma once

#include "engine/core/math.h"
#include "engine/object/pose2d.h"

#include <vector>

namespace Engine {

class DrawList;

/// One piece of a picture along one axis: local positions p0..p1 in world units showing the
/// texture from fraction f0 to f1 (0 at the left or bottom edge, 1 at the right or top edge).
struct Span {
    float p0, p1;
    float f0, f1;
};

/// How a picture is laid out along one axis. Lengths in world units.
struct AxisLayout {
    float pictureLength; // the picture's own length
    float border0;       // unstretched part at the left or bottom
    float border1;       // unstretched part at the right or top
    float pivot;         // fraction of the drawn length where the transform sits
};

/// The picture at its own length.
void SimpleSpans(const AxisLayout& axis, std::vector<Span>& out);
/// Stretched to `length`, borders kept; borders longer than the length shrink together.
void SlicedSpans(const AxisLayout& axis, float length, std::vector<Span>& out);
/// At most this many repeats per axis; beyond it the middle is stretched instead.
inline constexpr int kMaxTilesPerAxis = 1024;
/// `length` filled with repeats of the part between the borders, the last one cut; borders
/// kept as in SlicedSpans. False when the repeats would pass kMaxTilesPerAxis and the middle
/// was stretched.
bool TiledSpans(const AxisLayout& axis, float length, std::vector<Span>& out);

/// One quad per pair of spans through the pose, in the list's current material. `frame` is the
/// part of the texture the fractions cover (0 to 1, origin at the texture's bottom-left).
/// `flipX` mirrors the local x of the positions (about the pivot).
void AppendGrid(DrawList& list, const Pose2D& pose, const std::vector<Span>& xs, const std::vector<Span>& ys,
                Rect frame, Color color, bool flipX);

} // namespace Engine
