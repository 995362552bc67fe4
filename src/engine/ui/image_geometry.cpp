/*
 * Builds the triangles for each way of drawing a sprite in a rectangle, adding them to the
 * caller's mesh with positions and matching texture fractions. Simple, Sliced and Tiled add quads
 * directly. Filled adds a cut quad for straight fills, and for radial fills picks a centre and a
 * starting direction from a table and lets Radial build a fan, with Exit finding where the
 * bounding rays meet the rectangle. No state is kept between calls.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine::ImageGeometry {

namespace {

// Tiles beyond this many are drawn larger instead: a tiny sprite on a huge rectangle would
// otherwise make millions of triangles.
constexpr float kMaxTiles = 16384.0f;

// Texture rectangles here are fractions of the sprite, from 0 to 1 on both axes, not pixels.
const Rect kWholeSprite{0, 0, 1, 1};

// Position inside the rectangle as a fraction; an axis without extent gives 0 instead of dividing
// by zero.
Vector2 FractionIn(Rect rect, Vector2 p) {
    return {rect.width > 0 ? (p.x - rect.x) / rect.width : 0, rect.height > 0 ? (p.y - rect.y) / rect.height : 0};
}

/// Where a ray from `c` (inside or on the rectangle) leaves it.
Vector2 Exit(Rect r, Vector2 c, float degrees) {
    Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
    // Near-zero components are skipped because cos(90°) in floats is a tiny nonzero number. With
    // `c` on the left edge, a ray straight up could otherwise count as hitting that edge at
    // distance 0 and end where it began.
    constexpr float kEps = 1e-6f;
    // The nearest side the ray heads for wins. A unit direction has at least one component well
    // above the threshold, so the distance never stays infinite.
    float t = std::numeric_limits<float>::infinity();
    if (d.x > kEps) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -kEps) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > kEps) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -kEps) t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * t;
}

/// The part of the rectangle swept by a ray turning from `start` through `sweep` degrees
/// (negative: clockwise) around `c`.
void Radial(UIMesh& mesh, Rect r, Vector2 c, float start, float sweep) {
    struct Corner {
        float turn;
        Vector2 point;
    };
    float span = std::fabs(sweep);
    float direction = sweep < 0 ? -1.0f : 1.0f;
    std::array<Vector2, 4> points{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
                                  Vector2{r.xMax(), r.yMin()}};
    std::vector<Corner> corners;
    for (Vector2 p : points) {
        // For a fill around a corner, that corner is the centre itself and has no direction from
        // it.
        if (Vector2::Distance(p, c) < 1e-4f) continue;
        float angle = std::atan2(p.y - c.y, p.x - c.x) * Mathf::Rad2Deg;
        // Degrees the ray turns before it meets this corner, brought into 0 to 360 since fmod
        // keeps the sign. On a square filled clockwise from 90 around the bottom-left, the
        // top-right corner lies at 45, so its turn is (45 - 90) * -1 = 45.
        float turn = std::fmod((angle - start) * direction, 360.0f);
        if (turn < 0) turn += 360.0f;
        // Corners on the first or last ray are left out, because Exit adds those points already.
        if (turn > 1e-3f && turn < span - 1e-3f) corners.push_back({turn, p});
    }
    // The corners were collected in box order; the outline needs them in the order the ray passes
    // them.
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.turn < b.turn; });

    std::vector<UIVertex> polygon;
    // Texture fractions come from the position in the full rectangle, so the picture stays still
    // while the fill uncovers it.
    auto add = [&](Vector2 p) { polygon.push_back({p, FractionIn(r, p)}); };
    add(c);
    add(Exit(r, c, start));
    for (const Corner& corner : corners) add(corner.point);
    add(Exit(r, c, start + sweep));
    mesh.AddFan(polygon);
}

} // namespace

Rect FitAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float spriteAspect = spriteSize.x / spriteSize.y;
    Rect fitted = rect;
    // A rectangle wider than the sprite's shape loses width, otherwise height. A square sprite in
    // 200 x 100 becomes 100 x 100, and a pivot of 0.5 moves it 50 to the right.
    if (rect.width / rect.height > spriteAspect) {
        fitted.width = rect.height * spriteAspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / spriteAspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void Simple(UIMesh& mesh, Rect rect) { mesh.AddQuad(rect, kWholeSprite); }

void Sliced(UIMesh& mesh, Rect rect, SpriteBorder border, Vector2 spriteSize, bool fillCenter) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return;
    float left = border.left, right = border.right, bottom = border.bottom, top = border.top;
    // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to about 20 each, leaving the
    // middle no width.
    if (left + right > rect.width && left + right > 0) {
        float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    std::array<float, 4> xs{rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    std::array<float, 4> ys{rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    // Uses the borders before shrinking, so a squeezed corner still shows its whole piece of the
    // sprite, only smaller.
    std::array<float, 4> us{0, border.left / spriteSize.x, 1 - border.right / spriteSize.x, 1};
    std::array<float, 4> vs{0, border.bottom / spriteSize.y, 1 - border.top / spriteSize.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect p{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Slices without area, as from a zero border, add no quad.
            if (p.width <= 0 || p.height <= 0) continue;
            mesh.AddQuad(p, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]});
        }
    }
}

void Tiled(UIMesh& mesh, Rect rect, Vector2 tileSize) {
    if (tileSize.x <= 0 || tileSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return;
    float tiles = std::ceil(rect.width / tileSize.x) * std::ceil(rect.height / tileSize.y);
    // Both sides grow by the square root, so the count falls by the full ratio. A 1 x 1 tile on
    // 512 x 512 makes 262144 tiles, 16 times the cap, so tiles become 4 x 4 and number 16384.
    if (tiles > kMaxTiles) tileSize = tileSize * std::sqrt(tiles / kMaxTiles);
    for (float y = rect.yMin(); y < rect.yMax(); y += tileSize.y) {
        float h = std::min(tileSize.y, rect.yMax() - y);
        for (float x = rect.xMin(); x < rect.xMax(); x += tileSize.x) {
            float w = std::min(tileSize.x, rect.xMax() - x);
            // A cut tile shows the same share of the sprite: width 250 with tiles of 100 ends in a
            // quad 50 wide using half the texture.
            mesh.AddQuad({x, y, w, h}, {0, 0, w / tileSize.x, h / tileSize.y});
        }
    }
}

void Filled(UIMesh& mesh, Rect r, ImageFillMethod method, int origin, bool clockwise, float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
    if (amount >= 1) {
        Simple(mesh, r);
        return;
    }
    switch (method) {
    case ImageFillMethod::Horizontal: {
        // The offset serves both position and texture. Filling a quarter from the right gives x =
        // 0.75, so the right quarter of the sprite appears in its own place; any origin other than
        // 1 fills from the left.
        float x = origin == 1 ? 1 - amount : 0;
        mesh.AddQuad({r.x + r.width * x, r.y, r.width * amount, r.height}, {x, 0, amount, 1});
        return;
    }
    case ImageFillMethod::Vertical: {
        float y = origin == 1 ? 1 - amount : 0;
        mesh.AddQuad({r.x, r.y + r.height * y, r.width, r.height * amount}, {0, y, 1, amount});
        return;
    }
    case ImageFillMethod::Radial90:
    case ImageFillMethod::Radial180:
    case ImageFillMethod::Radial360: {
        // Per origin: the centre (fractions of the rectangle) and the range of directions that
        // point inside from it; clockwise fills start at the range's top end.
        struct Pivot {
            // Degrees run counterclockwise from the right. `hi` may pass 360 so that hi - lo stays
            // the full positive range.
            float x, y, lo, hi;
        };
        static constexpr std::array<Pivot, 4> kCorners{
            {{0, 0, 0, 90}, {0, 1, -90, 0}, {1, 1, 180, 270}, {1, 0, 90, 180}}};
        static constexpr std::array<Pivot, 4> kEdges{
            {{0.5f, 0, 0, 180}, {0, 0.5f, -90, 90}, {0.5f, 1, 180, 360}, {1, 0.5f, 90, 270}}};
        static constexpr std::array<Pivot, 4> kCentre{
            {{0.5f, 0.5f, -90, 270}, {0.5f, 0.5f, 0, 360}, {0.5f, 0.5f, 90, 450}, {0.5f, 0.5f, 180, 540}}};
        const auto& table = method == ImageFillMethod::Radial90    ? kCorners
                            : method == ImageFillMethod::Radial180 ? kEdges
                                                                   : kCentre;
        // Origins outside 0 to 3 use the nearest entry.
        const Pivot& k = table[static_cast<size_t>(std::clamp(origin, 0, 3))];
        float span = k.hi - k.lo;
        // Radial180 from the bottom, clockwise at 0.5, starts at 180 (left) and sweeps -90 to
        // straight up, showing the left half.
        Radial(mesh, r, {r.x + r.width * k.x, r.y + r.height * k.y}, clockwise ? k.hi : k.lo,
               (clockwise ? -span : span) * amount);
        return;
    }
    }
}

} // namespace Engine::ImageGeometry
