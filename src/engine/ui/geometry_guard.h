#pragma once

#include <SDL.h>

#include <vector>

namespace Engine {

/// Makes UI triangles safe for the renderer before they go out. SDL 2.26's software renderer
/// crashes drawing a textured triangle once (twice its area in output pixels) × (the texture's
/// longer side) passes about 2^29 (a 1000 × 1000 picture from a 720-pixel texture, a 512-pixel
/// quad from a 4096 one), and leaves a line of undrawn pixels along the seam of triangles it does
/// not recognise as a rectangle. So, when a mesh is not plainly safe, every pair of triangles that
/// makes an axis-aligned rectangle (all of a simple or sliced image) goes out as a rectangle copy,
/// which SDL clips and scales exactly; the rest is cut to the view (nothing outside it shows
/// anyway) and halved along the longest edge until each triangle is well below the crash.
/// Positions, colours and texture coordinates are interpolated; what is drawn does not change.
class GeometryGuard {
public:
    /// Twice the area × the texture's longer side that a triangle may reach: half the crash.
    static constexpr double kMaxWork = 268435456.0;  // 2^28

    /// One rectangle to copy: the texture's pixels `source` into `target` (output pixels).
    struct Copy {
        SDL_Rect source;
        SDL_FRect target;
        SDL_Color color;
    };

    /// True when the triangles (`indices`, three per triangle) of `vertices` can go as they are:
    /// all inside `bounds` (output pixels) and each small enough for a texture of `textureW` ×
    /// `textureH` (0 × 0 for none).
    static bool IsSafe(const std::vector<SDL_Vertex>& vertices, const int* indices, size_t count, const SDL_FRect& bounds,
                       int textureW, int textureH);
    /// Sorts them into copies() and the cut and halved triangles of vertices() and indices(), which
    /// live until the next call.
    void Prepare(const std::vector<SDL_Vertex>& vertices, const int* indices, size_t count, const SDL_FRect& bounds,
                 int textureW, int textureH);

    const std::vector<Copy>& copies() const { return m_Copies; }
    const std::vector<SDL_Vertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }

private:
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_FRect& bounds);
    void Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    int m_TextureW = 0, m_TextureH = 0;
    std::vector<Copy> m_Copies;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
};

} // namespace Engine
