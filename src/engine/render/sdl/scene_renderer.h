#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/sdl/dot_blend.h"
#include "engine/render/sdl/texture_cache.h"

#include <SDL.h>

#include <vector>

namespace Engine {

class World;

/// Draws a world through its main camera with an SDL renderer (a window's, or a software
/// renderer on a surface). Only made where there is something to draw on; headless runs never
/// make one.
class SceneRenderer {
public:
    /// How quads reach the renderer. Triangles are batched (one call per batch) and suit GPUs;
    /// copies send each rectangle as a blit, which SDL's software renderer does several times
    /// faster than triangles (skewed quads still go as triangles).
    enum class QuadPath { Auto, Triangles, Copies };

    /// Auto picks copies for SDL's software renderer, triangles otherwise. With copies, particle
    /// dots are blended straight into the pixels the renderer draws on: its window's, or
    /// `surface`, the one a renderer from SDL_CreateSoftwareRenderer was made on.
    explicit SceneRenderer(SDL_Renderer* renderer, QuadPath path = QuadPath::Auto, SDL_Surface* surface = nullptr);

    /// Fills `viewport` (output pixels) with the camera's background and every enabled
    /// renderer, in drawing order. Without a camera the viewport is only cleared to black.
    /// Call once a frame: it also lets the texture cache forget what is no longer drawn.
    void Draw(World& world, const SDL_Rect& viewport);
    /// Draws a prepared list, `view` (units, y up) mapped onto `viewport` (output pixels).
    void Draw(const DrawList& list, const Rect& view, const SDL_Rect& viewport);

    TextureCache& textures() { return m_Textures; }
    /// Quads sent to the GPU by the last Draw, after culling.
    size_t lastQuadCount() const { return m_LastQuads; }

private:
    void FlushTriangles(SDL_Texture* texture);
    /// The pixels dots can be blended into; nullptr when SDL must draw them.
    SDL_Surface* DotSurface();
    /// False for a dot SDL must draw (skewed, stretched and turned, or too large).
    bool BlendDot(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FPoint (&p)[4], SDL_Color colour,
                  BlendMode blend);
    /// False for a quad that is not a rectangle (skewed), which must go as triangles.
    bool CopyRectangle(const DrawBatch& batch, float pixelsPerTexel, SDL_Texture* texture, SDL_Point textureSize,
                       const SDL_FPoint (&p)[4], const DrawQuad& quad, SDL_Color colour);
    void AddTriangles(const SDL_FPoint (&p)[4], const DrawQuad& quad, SDL_Color colour);
    /// A quad of a picture held in tiles (on the screen at `p`, within `visible`): each tile it
    /// covers that shows on the screen, as triangles of its own.
    void DrawTiles(const DrawBatch& batch, float pixelsPerTexel, const TextureCache::TileGrid& grid,
                   const SDL_FPoint (&p)[4], const DrawQuad& quad, SDL_Color colour, const SDL_FRect& visible);

    SDL_Renderer* m_Renderer;
    bool m_Copies;
    SDL_Surface* m_Surface;
    TextureCache m_Textures;
    DotBlender m_Dots;
    SceneDrawList m_Scene;
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<int> m_Indices;
    size_t m_LastQuads = 0;
};

} // namespace Engine
