#include "engine/ui/geometry_guard.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// A triangle cut by the four edges of a rectangle has at most seven corners.
constexpr int kMaxCorners = 9;
// Halving 24 times takes any triangle of a window down to a few pixels: a bound, never reached.
constexpr int kMaxDepth = 24;
// Output pixels within which two vertices share a row or a column.
constexpr float kSame = 1e-3f;

Uint8 Mix(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
    v.color = {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
               Mix(a.color.a, b.color.a, t)};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    return v;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// Twice the triangle's area, output pixels².
double DoubleArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x));
}

bool Inside(const SDL_FPoint& p, const SDL_FRect& r) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

/// One edge of the rectangle: keeps the side where `sign` × (coordinate − `at`) ≥ 0.
struct Edge {
    bool vertical;  // the line x = at
    float at;
    float sign;

    float Side(const SDL_Vertex& v) const { return sign * ((vertical ? v.position.x : v.position.y) - at); }
};

/// Sutherland–Hodgman: the part of the polygon `in` on the kept side of the edge.
int ClipEdge(const SDL_Vertex* in, int n, SDL_Vertex* out, const Edge& edge) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& a = in[i];
        const SDL_Vertex& b = in[(i + 1) % n];
        const float sa = edge.Side(a), sb = edge.Side(b);
        if (sa >= 0) out[m++] = a;
        if ((sa >= 0) != (sb >= 0)) out[m++] = Lerp(a, b, sa / (sa - sb));
    }
    return m;
}

float SquaredLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = b.position.x - a.position.x, dy = b.position.y - a.position.y;
    return dx * dx + dy * dy;
}

/// The two triangles `t` and `u` (three indices each) as one axis-aligned rectangle whose texture
/// runs the same way as the output, or false. They must use four corners between them and share
/// a diagonal, with one colour and texture coordinates that follow x and y alone.
bool AsRectangle(const std::vector<SDL_Vertex>& v, const int* t, const int* u, int textureW, int textureH,
                 GeometryGuard::Copy& copy) {
    std::array<int, 4> corners{};
    int n = 0;
    for (const int* tri : {t, u}) {
        for (int k = 0; k < 3; ++k) {
            if (std::find(corners.begin(), corners.begin() + n, tri[k]) != corners.begin() + n) continue;
            if (n == 4) return false;
            corners[n++] = tri[k];
        }
    }
    if (n != 4) return false;
    const SDL_Vertex& first = v[corners[0]];
    float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
    for (int c : corners) {
        x0 = std::min(x0, v[c].position.x), x1 = std::max(x1, v[c].position.x);
        y0 = std::min(y0, v[c].position.y), y1 = std::max(y1, v[c].position.y);
    }
    if (x1 - x0 <= kSame || y1 - y0 <= kSame) return false;
    // Every corner on a corner of the box, the texture following the box's sides.
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    for (int c : corners) {
        const SDL_Vertex& p = v[c];
        const bool left = std::fabs(p.position.x - x0) <= kSame, right = std::fabs(p.position.x - x1) <= kSame;
        const bool top = std::fabs(p.position.y - y0) <= kSame, bottom = std::fabs(p.position.y - y1) <= kSame;
        if (!(left || right) || !(top || bottom) || !SameColor(p.color, first.color)) return false;
        (left ? u0 : u1) = p.tex_coord.x;
        (top ? v0 : v1) = p.tex_coord.y;
    }
    for (int c : corners) {
        const SDL_Vertex& p = v[c];
        const bool left = std::fabs(p.position.x - x0) <= kSame, top = std::fabs(p.position.y - y0) <= kSame;
        if (std::fabs(p.tex_coord.x - (left ? u0 : u1)) > 1e-5f || std::fabs(p.tex_coord.y - (top ? v0 : v1)) > 1e-5f)
            return false;
    }
    // The shared pair must be a diagonal, or the two halves would not cover the box.
    int shared[2], s = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (t[a] == u[b] && s < 2) shared[s++] = t[a];
    if (s != 2 || std::fabs(v[shared[0]].position.x - v[shared[1]].position.x) <= kSame ||
        std::fabs(v[shared[0]].position.y - v[shared[1]].position.y) <= kSame)
        return false;
    if (textureW > 0 && (u1 <= u0 || v1 <= v0)) return false;  // mirrored: leave it to the triangles
    copy.target = {x0, y0, x1 - x0, y1 - y0};
    copy.color = first.color;
    const auto px = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
    const int sx = px(u0, textureW), sy = px(v0, textureH);
    copy.source = {sx, sy, px(u1, textureW) - sx, px(v1, textureH) - sy};
    return true;
}

} // namespace

bool GeometryGuard::IsSafe(const std::vector<SDL_Vertex>& vertices, const int* indices, size_t count,
                           const SDL_FRect& bounds, int textureW, int textureH) {
    if (!std::all_of(vertices.begin(), vertices.end(), [&](const SDL_Vertex& v) { return Inside(v.position, bounds); }))
        return false;
    const double side = std::max(textureW, textureH);
    for (size_t t = 0; t + 2 < count; t += 3) {
        const double area = DoubleArea(vertices[indices[t]].position, vertices[indices[t + 1]].position,
                                       vertices[indices[t + 2]].position);
        if (area * side > kMaxWork) return false;
    }
    return true;
}

void GeometryGuard::Prepare(const std::vector<SDL_Vertex>& vertices, const int* indices, size_t count,
                            const SDL_FRect& bounds, int textureW, int textureH) {
    m_TextureW = textureW;
    m_TextureH = textureH;
    m_Copies.clear();
    m_Vertices.clear();
    m_Indices.clear();
    size_t t = 0;
    while (t + 2 < count) {
        Copy copy;
        if (t + 5 < count && AsRectangle(vertices, indices + t, indices + t + 3, textureW, textureH, copy)) {
            m_Copies.push_back(copy);
            t += 6;
            continue;
        }
        AddTriangle(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], bounds);
        t += 3;
    }
}

void GeometryGuard::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& bounds) {
    const Edge edges[4] = {{true, bounds.x, 1}, {true, bounds.x + bounds.w, -1}, {false, bounds.y, 1},
                           {false, bounds.y + bounds.h, -1}};
    SDL_Vertex polygon[kMaxCorners] = {a, b, c}, cut[kMaxCorners];
    int n = 3;
    for (const Edge& edge : edges) {
        n = ClipEdge(polygon, n, cut, edge);
        std::copy(cut, cut + n, polygon);
        if (n < 3) return;
    }
    for (int k = 1; k + 1 < n; ++k) Emit(polygon[0], polygon[k], polygon[k + 1], 0);
}

void GeometryGuard::Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const double side = std::max(m_TextureW, m_TextureH);
    if (depth < kMaxDepth && DoubleArea(a.position, b.position, c.position) * side > kMaxWork) {
        // Halve across the longest edge; both halves keep the triangle's winding.
        const float ab = SquaredLength(a, b), bc = SquaredLength(b, c), ca = SquaredLength(c, a);
        if (ab >= bc && ab >= ca) {
            const SDL_Vertex m = Lerp(a, b, 0.5f);
            Emit(a, m, c, depth + 1);
            Emit(m, b, c, depth + 1);
        } else if (bc >= ca) {
            const SDL_Vertex m = Lerp(b, c, 0.5f);
            Emit(a, b, m, depth + 1);
            Emit(a, m, c, depth + 1);
        } else {
            const SDL_Vertex m = Lerp(c, a, 0.5f);
            Emit(a, b, m, depth + 1);
            Emit(m, b, c, depth + 1);
        }
        return;
    }
    const int base = static_cast<int>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), {a, b, c});
    m_Indices.insert(m_Indices.end(), {base, base + 1, base + 2});
}

} // namespace Engine
