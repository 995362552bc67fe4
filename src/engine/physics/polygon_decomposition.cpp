/*
 * Cuts a polygon outline into convex pieces with a limited number of corners. DecomposePolygon
 * drops flat points, turns the outline counter-clockwise, clips it into triangles and then joins
 * neighbours while the result stays convex and within the limit. Pieces are lists of indices until
 * the end, so shared edges are found by comparing integers rather than coordinates.
 * IsSimplePolygon is a separate test that DecomposePolygon does not run itself.
 */
#include "engine/physics/polygon_decomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a counter-clockwise triangle; points on its edges count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

using Piece = std::vector<int>; // indices into the counter-clockwise outline

// Clips ears: a convex corner with no other point in its triangle is cut off, until three points
// remain. A full run turns n points into n - 2 triangles.
std::vector<Piece> Triangulate(const std::vector<Vector2>& pts) {
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size() && !clipped; ++i) {
            int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
            if (Cross(pts[a], pts[b], pts[c]) <= 0) continue; // reflex or flat: not an ear
            bool empty = true;
            for (int v : ring) {
                if (v != a && v != b && v != c && InTriangle(pts[v], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            // Ends the scan, as the neighbours have changed; the next one starts from the first
            // corner.
            clipped = true;
        }
        // With no ear left the loop could not end, so the triangles found so far are returned.
        if (!clipped) return triangles;
    }
    if (ring.size() == 3 && Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) triangles.push_back(ring);
    return triangles;
}

bool IsConvex(const Piece& piece, const std::vector<Vector2>& pts) {
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        // The small tolerance lets straight corners pass despite rounding.
        if (Cross(pts[piece[i]], pts[piece[(i + 1) % n]], pts[piece[(i + 2) % n]]) < -1e-7f) return false;
    }
    return true;
}

/// Joins `q` onto `p` across their shared edge, or returns an empty piece when they share none.
Piece Join(const Piece& p, const Piece& q) {
    size_t np = p.size(), nq = q.size();
    for (size_t i = 0; i < np; ++i) {
        for (size_t j = 0; j < nq; ++j) {
            // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
            // {0,1,2} and {0,2,3} share 2-0 and join to {0,1,2,3}.
            if (q[j] != p[(i + 1) % np] || q[(j + 1) % nq] != p[i]) continue;
            Piece joined;
            for (size_t k = 0; k < np; ++k) joined.push_back(p[(i + 1 + k) % np]);
            for (size_t k = 2; k < nq; ++k) joined.push_back(q[(j + k) % nq]);
            return joined;
        }
    }
    return {};
}

/// Drops repeated points and points in the middle of a straight run: they make flat ears.
void RemoveFlatPoints(std::vector<Vector2>& pts) {
    for (size_t i = 0; pts.size() >= 3 && i < pts.size();) {
        Vector2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
        if (std::fabs(Cross(a, b, c)) <= 1e-9f) {
            pts.erase(pts.begin() + static_cast<long>(i));
            // A removal gives the neighbours new angles, so every point is looked at again.
            i = 0;
        } else {
            ++i;
        }
    }
}

bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // The ends of each segment must fall on different sides of the other. For (0,0)-(2,2) and
    // (0,2)-(2,0) the signs are -4, 4 and 4, -4: they meet.
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
}

} // namespace

bool IsSimplePolygon(std::span<const Vector2> points) {
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // Starts two edges on, since adjacent edges share a point. A triangle therefore has no
        // pair to test and passes.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (SegmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return false;
        }
    }
    return true;
}

std::vector<std::vector<Vector2>> DecomposePolygon(std::span<const Vector2> points, size_t maxPoints) {
    if (points.size() < 3) return {};
    std::vector<Vector2> pts(points.begin(), points.end());
    RemoveFlatPoints(pts);
    if (pts.size() < 3) return {};
    // Twice the signed area, used only for its sign. The clockwise square (0,0), (0,1), (1,1),
    // (1,0) sums to -2 and is reversed, as the ear and convexity tests expect left turns.
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<Piece> pieces = Triangulate(pts);
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 points.
                if (pieces[i].size() + pieces[j].size() - 2 > maxPoints) continue;
                Piece joined = Join(pieces[i], pieces[j]);
                if (joined.empty() || !IsConvex(joined, pts)) continue;
                pieces[i] = std::move(joined);
                // j is greater than i, so erasing it leaves the joined piece in place. Each join
                // removes one piece, which is why the outer loop ends.
                pieces.erase(pieces.begin() + static_cast<long>(j));
                merged = true;
            }
        }
    }
    std::vector<std::vector<Vector2>> out;
    out.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        std::vector<Vector2>& poly = out.emplace_back();
        for (int index : piece) poly.push_back(pts[index]);
    }
    return out;
}

} // namespace Engine
