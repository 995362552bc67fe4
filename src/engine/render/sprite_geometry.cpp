/*
 * Cuts a picture into spans along one axis at a time and crosses two span lists into quads. A
 * caller fills one list for x and one for y with a span function, which appends to the list it is
 * given, then passes both to AppendGrid. Positions are relative to the pivot at 0, and fractions
 * run from 0 to 1 across the frame.
 */
#include "engine/render/sprite_geometry.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Below this a span is not worth a quad.
constexpr float kMinLength = 1e-6f;

void Push(std::vector<Span>& out, float p0, float p1, float f0, float f1) {
    if (p1 - p0 > kMinLength) out.push_back({p0, p1, f0, f1});
}

struct Borders {
    float b0, b1;   // drawn lengths
    float fb0, fb1; // texture fractions they show
};

// The fractions are worked out before the lengths shrink, so a squeezed border still shows its
// whole part of the texture. With a picture length of 1, borders of 0.25 and a drawn length of
// 0.25, each border is drawn 0.125 long but keeps its fraction of 0.25. The second fraction is
// capped at what the first leaves, so the two never overlap.
Borders FitBorders(const AxisLayout& axis, float length) {
    Borders b{std::max(0.0f, axis.border0), std::max(0.0f, axis.border1), 0, 0};
    if (axis.pictureLength > 0) {
        b.fb0 = std::min(1.0f, b.b0 / axis.pictureLength);
        b.fb1 = std::min(1.0f - b.fb0, b.b1 / axis.pictureLength);
    }
    float sum = b.b0 + b.b1;
    if (sum > length && sum > 0) {
        b.b0 *= length / sum;
        b.b1 *= length / sum;
    }
    return b;
}

} // namespace

void SimpleSpans(const AxisLayout& axis, std::vector<Span>& out) {
    float start = -axis.pivot * axis.pictureLength;
    Push(out, start, start + axis.pictureLength, 0, 1);
}

void SlicedSpans(const AxisLayout& axis, float length, std::vector<Span>& out) {
    Borders b = FitBorders(axis, length);
    float start = -axis.pivot * length;
    float end = start + length;
    Push(out, start, start + b.b0, 0, b.fb0);
    Push(out, start + b.b0, end - b.b1, b.fb0, 1 - b.fb1);
    Push(out, end - b.b1, end, 1 - b.fb1, 1);
}

bool TiledSpans(const AxisLayout& axis, float length, std::vector<Span>& out) {
    Borders b = FitBorders(axis, length);
    float start = -axis.pivot * length;
    float end = start + length;
    float middleStart = start + b.b0;
    float middleEnd = end - b.b1;
    float middleFraction = 1 - b.fb0 - b.fb1;
    float tile = axis.pictureLength * middleFraction;
    // Checked before the loop below, whose number of passes it bounds.
    bool tooMany = tile > kMinLength && (middleEnd - middleStart) / tile > kMaxTilesPerAxis;
    Push(out, start, middleStart, 0, b.fb0);
    if (tile <= kMinLength || tooMany) {
        Push(out, middleStart, middleEnd, b.fb0, 1 - b.fb1);
    } else {
        // With a picture length of 1, borders of 0.25, a drawn length of 1.75 and pivot 0, the
        // middle runs from 0.25 to 1.5 in tiles of 0.5. That gives two whole tiles and one of
        // 0.25, which shows fractions 0.25 to 0.5.
        for (float p = middleStart; middleEnd - p > kMinLength; p += tile) {
            float q = std::min(p + tile, middleEnd);
            Push(out, p, q, b.fb0, b.fb0 + middleFraction * (q - p) / tile);
        }
    }
    Push(out, middleEnd, end, 1 - b.fb1, 1);
    return !tooMany;
}

void AppendGrid(DrawList& list, const Pose2D& pose, const std::vector<Span>& xs, const std::vector<Span>& ys,
                Rect frame, Color color, bool flipX) {
    // Only the positions are negated and the texture fractions stay, so the picture mirrors about
    // local x 0, where the pivot is. The winding of the corners reverses with it.
    float mirror = flipX ? -1.0f : 1.0f;
    for (const Span& y : ys) {
        for (const Span& x : xs) {
            DrawQuad quad;
            quad.corners = {pose.Apply({mirror * x.p0, y.p0}), pose.Apply({mirror * x.p1, y.p0}),
                            pose.Apply({mirror * x.p1, y.p1}), pose.Apply({mirror * x.p0, y.p1})};
            quad.u0 = frame.x + frame.width * x.f0;
            quad.u1 = frame.x + frame.width * x.f1;
            quad.vBottom = 1 - (frame.y + frame.height * y.f0);
            quad.vTop = 1 - (frame.y + frame.height * y.f1);
            quad.color = color;
            list.AddQuad(quad);
        }
    }
}

} // namespace Engine
