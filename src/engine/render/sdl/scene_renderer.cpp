/*
 * Draws a world's list of quads into a viewport through an SDL renderer. The world overload ages
 * the caches, builds the list, fills the background and passes the list on; the list overload maps
 * corners from world units to pixels and picks a way to draw each batch. Large pictures go tile by
 * tile, dots may be blended straight into the output surface, and other quads are copied as
 * rectangles on a blitting renderer or gathered as triangles. ToRectangle supplies the rectangle
 * that BlendDot and CopyRectangle work from, and both return false to hand a quad on to the next
 * way.
 */
#include "engine/render/sdl/scene_renderer.h"

#include "engine/render/render_registry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Engine {
namespace {

// Clamped before scaling, so a value beyond 0 to 1 cannot wrap round in the byte: 0.5 gives 128
// and 1.7 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_BlendMode ToSdl(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// An explicit path is obeyed; Auto chooses copies for SDL's software renderer and triangles for
// others, also when the renderer's info cannot be read.
bool UsesCopies(SDL_Renderer* renderer, SceneRenderer::QuadPath path) {
    if (path != SceneRenderer::QuadPath::Auto) return path == SceneRenderer::QuadPath::Copies;
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::string_view(info.name) == "software";
}

/// A quad on the screen seen as a turned rectangle.
struct ScreenRectangle {
    // The sides do not meet at a right angle. The mirroring, turn and target then keep their
    // defaults and must not be used.
    bool skewed = false;
    float width = 0;
    float height = 0;
    bool mirrored = false;
    /// Clockwise, in half degrees.
    int turn = 0;
    /// Unturned, centred on the quad; whole-pixel edges when it is not turned.
    SDL_FRect target{};
};

// Expects the corners as quads have them: bottom-left, bottom-right, top-right, top-left. A quad
// with a side of no length comes back with an empty target.
ScreenRectangle ToRectangle(const SDL_FPoint (&p)[4]) {
    // Screen space is y down: an unmirrored picture has its edges bottom→right and bottom→top
    // turning counter-clockwise, so their cross product is negative.
    const SDL_FPoint across{p[1].x - p[0].x, p[1].y - p[0].y};
    const SDL_FPoint up{p[3].x - p[0].x, p[3].y - p[0].y};
    ScreenRectangle r;
    r.width = std::hypot(across.x, across.y);
    r.height = std::hypot(up.x, up.y);
    if (r.width <= 0 || r.height <= 0) return r;
    // The dot product divided by both lengths is the cosine of the angle between the sides, so the
    // tolerance of 0.001 does not depend on the quad's size.
    if (std::fabs(across.x * up.x + across.y * up.y) > 1e-3f * r.width * r.height) {
        r.skewed = true;
        return r;
    }
    r.mirrored = across.x * up.y - across.y * up.x > 0;
    // A mirrored quad's bottom edge runs from right to left. Reversing it keeps the mirroring out
    // of the angle: an edge of (-10, 0) gives no turn instead of a half turn.
    const float sign = r.mirrored ? -1.0f : 1.0f;
    // Turns in half degrees, so that a turned picture at rest keeps one turned copy; below a
    // quarter degree it is a plain blit.
    r.turn = static_cast<int>(std::lround(std::atan2(sign * across.y, sign * across.x) * Mathf::Rad2Deg * 2.0));
    // The midpoint of two opposite corners is the quad's centre, whatever its turn.
    r.target = {(p[0].x + p[2].x - r.width) * 0.5f, (p[0].y + p[2].y - r.height) * 0.5f, r.width, r.height};
    if (r.turn == 0) {
        // Whole-pixel edges, rounded edge by edge: neighbouring tiles and slices share theirs,
        // so no gap opens between them.
        const float x0 = std::round(r.target.x), y0 = std::round(r.target.y);
        // Edges at 10.4 and 20.6 become 10 and 21, so the width is 11 although the exact one is
        // 10.2.
        r.target = {x0, y0, std::round(r.target.x + r.target.w) - x0, std::round(r.target.y + r.target.h) - y0};
    }
    return r;
}

} // namespace

// m_Textures is built from m_Copies, and members are initialised in the order the class declares
// them, so m_Copies has to be declared first.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, QuadPath path, SDL_Surface* surface)
    : m_Renderer(renderer), m_Copies(UsesCopies(renderer, path)), m_Surface(surface), m_Textures(renderer, m_Copies) {}

void SceneRenderer::Draw(World& world, const SDL_Rect& viewport) {
    RenderRegistry::Of(world).NoteDrawn();
    m_Textures.EndFrame();
    // The dot masks age before anything is drawn, so those used below are stamped with the new
    // frame's number.
    m_Dots.EndFrame();
    // A viewport without height gets an aspect of 1 rather than a division by zero.
    float aspect = viewport.h > 0 ? static_cast<float>(viewport.w) / static_cast<float>(viewport.h) : 1.0f;
    std::optional<SceneView> scene = m_Scene.Build(world, aspect);
    SDL_Color background = ToSdl(scene ? scene->background : Color::black());
    // The fill replaces what is there instead of mixing with it. Without a camera the viewport
    // becomes plain black and no quads follow.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(m_Renderer, &viewport);
    // The count is reset here and not in the list overload, which adds to it on each call.
    m_LastQuads = 0;
    if (scene) Draw(m_Scene.list(), scene->view, viewport);
}

void SceneRenderer::Draw(const DrawList& list, const Rect& view, const SDL_Rect& viewport) {
    // An empty view has no scale and would divide by zero below.
    if (view.width <= 0 || view.height <= 0) return;
    // Pixels per world unit on each axis: a view 16 units wide in a viewport of 1280 pixels gives
    // 80.
    const float sx = static_cast<float>(viewport.w) / view.width;
    const float sy = static_cast<float>(viewport.h) / view.height;
    const float left = static_cast<float>(viewport.x);
    const float top = static_cast<float>(viewport.y);
    const float right = left + static_cast<float>(viewport.w);
    const float bottom = top + static_cast<float>(viewport.h);
    SDL_RenderSetClipRect(m_Renderer, &viewport);
    // Looked up once for the whole list; null means that dots go through SDL like other quads.
    SDL_Surface* dotSurface = DotSurface();
    const auto& quads = list.quads();
    const SDL_FRect visible{left, top, right - left, bottom - top};
    for (const DrawBatch& batch : list.batches()) {
        if (batch.count == 0) continue;
        // The larger of the two scales is used, so the picture is not rasterised too coarsely for
        // either axis.
        const float pixelsPerTexel = batch.unitsPerTexel * std::max(sx, sy);
        // Backdrops too large to hold whole go in tiles on the triangle path; blits and white
        // shapes take the whole picture.
        std::optional<TextureCache::TileGrid> tiles;
        if (batch.fill == DrawFill::Picture) tiles = m_Textures.Tiles(batch.texture, pixelsPerTexel);
        if (tiles) {
            for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
                const DrawQuad& q = quads[i];
                // World y grows upward and screen y downward, so heights are measured from the
                // view's top edge: with yMax 5, a corner at 3 and 80 pixels per unit, it lands 160
                // pixels below `top`.
                SDL_FPoint p[4];
                for (int c = 0; c < 4; ++c)
                    p[c] = {left + (q.corners[c].x - view.x) * sx, top + (view.yMax() - q.corners[c].y) * sy};
                DrawTiles(batch, pixelsPerTexel, *tiles, p, q, ToSdl(q.color), visible);
            }
            continue;
        }
        SDL_Texture* texture =
            batch.fill == DrawFill::Dot ? m_Textures.Dot() : m_Textures.Get(batch.texture, batch.fill, pixelsPerTexel);
        // Without a texture the whole batch is left out and the batches after it still draw.
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        SDL_Point size{};
        SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
        m_Vertices.clear();
        m_Indices.clear();
        const bool blendDots = dotSurface && batch.fill == DrawFill::Dot;
        // What SDL has queued goes first, then the dots are blended over it.
        if (blendDots) SDL_RenderFlush(m_Renderer);
        for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
            const DrawQuad& q = quads[i];
            SDL_FPoint p[4];
            // Starting from the opposite edges keeps the test below right: a quad wholly beyond
            // the right edge leaves minX at `right` and is skipped.
            float minX = right, maxX = left, minY = bottom, maxY = top;
            for (int c = 0; c < 4; ++c) {
                p[c] = {left + (q.corners[c].x - view.x) * sx, top + (view.yMax() - q.corners[c].y) * sy};
                minX = std::min(minX, p[c].x);
                maxX = std::max(maxX, p[c].x);
                minY = std::min(minY, p[c].y);
                maxY = std::max(maxY, p[c].y);
            }
            if (maxX <= left || minX >= right || maxY <= top || minY >= bottom) continue;
            ++m_LastQuads;
            // A silhouette takes just the quad's alpha, so it stays white whatever colour the quad
            // has.
            SDL_Color colour = ToSdl(batch.fill == DrawFill::Silhouette ? Color{1, 1, 1, q.color.a} : q.color);
            if (blendDots && BlendDot(*dotSurface, viewport, p, colour, batch.blend)) continue;
            // Quads that cannot be copied, such as skewed ones, are gathered and go out in one
            // call when the batch ends.
            if (!m_Copies || !CopyRectangle(batch, pixelsPerTexel, texture, size, p, q, colour))
                AddTriangles(p, q, colour);
        }
        if (m_Copies) {
            // CopyRectangle may leave its tint on this texture, so it is set back to neutral and
            // does not colour the next copy made from it.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        if (!m_Indices.empty()) FlushTriangles(texture);
    }
    // Clipping is switched off, not restored: a clip rectangle set before the call is gone
    // afterwards.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

// Queues one quad as two triangles sharing the diagonal from bottom-left to top-right. For the
// second quad `base` is 4 and the indices are 4, 5, 6 and 4, 6, 7.
void SceneRenderer::AddTriangles(const SDL_FPoint (&p)[4], const DrawQuad& q, SDL_Color colour) {
    const SDL_FPoint uv[4] = {{q.u0, q.vBottom}, {q.u1, q.vBottom}, {q.u1, q.vTop}, {q.u0, q.vTop}};
    int base = static_cast<int>(m_Vertices.size());
    for (int c = 0; c < 4; ++c) m_Vertices.push_back({p[c], colour, uv[c]});
    for (int k : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(base + k);
}

void SceneRenderer::DrawTiles(const DrawBatch& batch, float pixelsPerTexel, const TextureCache::TileGrid& grid,
                              const SDL_FPoint (&p)[4], const DrawQuad& q, SDL_Color colour, const SDL_FRect& visible) {
    // The quad is the picture's rectangle mapped onto the screen: a point `fu` of the way from
    // its left edge to its right and `fv` from its bottom to its top lands at
    // p0 + fu (p1 - p0) + fv (p3 - p0). Each tile's share of the picture lands the same way.
    const float width = static_cast<float>(grid.width), height = static_cast<float>(grid.height);
    const float du = q.u1 - q.u0, dv = q.vTop - q.vBottom;
    // A quad showing no width or height of the picture has nothing to draw and would divide by
    // zero in `at`.
    if (du == 0 || dv == 0) return;
    const auto at = [&](float x, float y) {
        const float fu = (x / width - q.u0) / du, fv = (y / height - q.vBottom) / dv;
        return SDL_FPoint{p[0].x + fu * (p[1].x - p[0].x) + fv * (p[3].x - p[0].x),
                          p[0].y + fu * (p[1].y - p[0].y) + fv * (p[3].y - p[0].y)};
    };
    // The part shown, in pixels of the whole picture and in ascending order even when the quad's
    // coordinates run backwards; `at` still uses them as given, so the flip is kept.
    const float xMin = std::min(q.u0, q.u1) * width, xMax = std::max(q.u0, q.u1) * width;
    const float yMin = std::min(q.vTop, q.vBottom) * height, yMax = std::max(q.vTop, q.vBottom) * height;
    const int side = TextureCache::kTileSide;
    // A blitting renderer copies the tiles of an unturned, unmirrored picture as they are,
    // all from one rounded corner so that they meet exactly; anything else goes as triangles.
    const bool upright = m_Copies && std::fabs(p[0].y - p[1].y) < 0.01f && std::fabs(p[0].x - p[3].x) < 0.01f &&
                         std::fabs((p[1].x - p[0].x) - (xMax - xMin)) < 1 &&
                         std::fabs((p[0].y - p[3].y) - (yMax - yMin)) < 1;
    const float originX = std::round(p[3].x), originY = std::round(p[3].y);
    const int firstColumn = std::max(0, static_cast<int>(xMin) / side);
    // When the part shown ends exactly on a tile border this names one column too many; the x0 >=
    // x1 test below drops it.
    const int lastColumn = std::min(grid.columns - 1, static_cast<int>(std::ceil(xMax)) / side);
    const int firstRow = std::max(0, static_cast<int>(yMin) / side);
    const int lastRow = std::min(grid.rows - 1, static_cast<int>(std::ceil(yMax)) / side);
    for (int row = firstRow; row <= lastRow; ++row) {
        // The outer tiles are cut down to the part of the picture the quad shows.
        const float y0 = std::max(yMin, static_cast<float>(row * side));
        const float y1 = std::min(yMax, static_cast<float>((row + 1) * side));
        if (y0 >= y1) continue;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const float x0 = std::max(xMin, static_cast<float>(column * side));
            const float x1 = std::min(xMax, static_cast<float>((column + 1) * side));
            if (x0 >= x1) continue;
            // Bottom-left, bottom-right, top-right, top-left, as quads go (picture y runs down).
            const SDL_FPoint corners[4] = {at(x0, y1), at(x1, y1), at(x1, y0), at(x0, y0)};
            float minX = visible.x + visible.w, maxX = visible.x, minY = visible.y + visible.h, maxY = visible.y;
            for (const SDL_FPoint& c : corners) {
                minX = std::min(minX, c.x);
                maxX = std::max(maxX, c.x);
                minY = std::min(minY, c.y);
                maxY = std::max(maxY, c.y);
            }
            if (maxX <= visible.x || minX >= visible.x + visible.w || maxY <= visible.y ||
                minY >= visible.y + visible.h)
                continue;
            // Asked for after the visibility test, so tiles off the screen are not requested.
            std::optional<TextureCache::Tile> tile = m_Textures.GetTile(batch.texture, pixelsPerTexel, column, row);
            // A tile that cannot be had ends this quad; the tiles already drawn stay.
            if (!tile) return;
            // The texture's own place in the picture: subtracting its corner turns picture pixels
            // into texture pixels.
            const SDL_Rect& c = tile->covers;
            ++m_LastQuads;
            SDL_SetTextureBlendMode(tile->texture, ToSdl(batch.blend));
            if (upright) {
                // Rasterised at the drawn scale: a plain copy from the picture's rounded corner.
                const int ix0 = static_cast<int>(x0), iy0 = static_cast<int>(y0);
                const SDL_Rect from{ix0 - c.x, iy0 - c.y, static_cast<int>(x1) - ix0, static_cast<int>(y1) - iy0};
                const SDL_FRect to{originX + x0 - xMin, originY + y0 - yMin, static_cast<float>(from.w),
                                   static_cast<float>(from.h)};
                SDL_SetTextureColorMod(tile->texture, colour.r, colour.g, colour.b);
                SDL_SetTextureAlphaMod(tile->texture, colour.a);
                SDL_RenderCopyF(m_Renderer, tile->texture, &from, &to);
                continue;
            }
            // Triangles take texture coordinates as shares from 0 to 1 of what the texture covers,
            // where the plain copy above takes pixels.
            const auto u = [&](float x) { return (x - static_cast<float>(c.x)) / static_cast<float>(c.w); };
            const auto v = [&](float y) { return (y - static_cast<float>(c.y)) / static_cast<float>(c.h); };
            const SDL_FPoint uv[4] = {{u(x0), v(y1)}, {u(x1), v(y1)}, {u(x1), v(y0)}, {u(x0), v(y0)}};
            // The shared buffers are refilled for each tile, because a tile has its own texture
            // and needs its own call.
            m_Vertices.clear();
            m_Indices.clear();
            for (int k = 0; k < 4; ++k) m_Vertices.push_back({corners[k], colour, uv[k]});
            for (int k : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(k);
            FlushTriangles(tile->texture);
        }
    }
}

// Leaves the buffers filled; whoever gathers the next triangles clears them first.
void SceneRenderer::FlushTriangles(SDL_Texture* texture) {
    SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()), m_Indices.data(),
                       static_cast<int>(m_Indices.size()));
}

SDL_Surface* SceneRenderer::DotSurface() {
    // With a render target set, drawing goes to that texture, and dots blended into the output
    // surface would miss it.
    if (!m_Copies || SDL_GetRenderTarget(m_Renderer)) return nullptr;
    SDL_Surface* surface = m_Surface;
    if (!surface) {
        if (SDL_Window* window = SDL_RenderGetWindow(m_Renderer)) surface = SDL_GetWindowSurface(window);
    }
    // A surface in a format DotBlender cannot write counts as none.
    return surface && DotBlender::CanDrawOn(*surface) ? surface : nullptr;
}

// True means that the dot is dealt with, including one with no size or outside the clip; false
// sends it on to the copy or triangle path.
bool SceneRenderer::BlendDot(SDL_Surface& surface, const SDL_Rect& clip, const SDL_FPoint (&p)[4], SDL_Color colour,
                             BlendMode blend) {
    const ScreenRectangle shape = ToRectangle(p);
    if (shape.width <= 0 || shape.height <= 0) return true;
    // A dot is round: turning it changes nothing unless it is stretched.
    if (shape.skewed || (shape.turn != 0 && std::fabs(shape.width - shape.height) >= 0.5f)) return false;
    const SDL_FRect& t = shape.target;
    // A turned dot comes with unrounded edges, so they are rounded here; those of an unturned one
    // are whole already and do not change.
    const int x0 = static_cast<int>(std::round(t.x)), y0 = static_cast<int>(std::round(t.y));
    const SDL_Rect dot{x0, y0, static_cast<int>(std::round(t.x + t.w)) - x0,
                       static_cast<int>(std::round(t.y + t.h)) - y0};
    // Also false for a dot wider or taller than DotBlender::kMaxSide.
    return m_Dots.Draw(surface, clip, dot, colour, blend);
}

// Draws the quad at once from a copy resampled to its size or, failing that, by stretching the
// texture. False, with nothing drawn, for a skewed quad, which a copy cannot show.
bool SceneRenderer::CopyRectangle(const DrawBatch& batch, float pixelsPerTexel, SDL_Texture* texture, SDL_Point size,
                                  const SDL_FPoint (&p)[4], const DrawQuad& q, SDL_Color colour) {
    const ScreenRectangle shape = ToRectangle(p);
    if (shape.skewed) return false;
    const float width = shape.width, height = shape.height;
    if (width <= 0 || height <= 0) return true;
    const bool mirrored = shape.mirrored;
    const int turn = shape.turn;
    // SDL takes clockwise degrees, the turn is in half degrees: 61 becomes 30.5.
    double angle = turn * 0.5;
    const auto texel = [](float f, int pixels) {
        return static_cast<int>(std::lround(f * static_cast<float>(pixels)));
    };
    const int x0 = texel(std::min(q.u0, q.u1), size.x);
    const int x1 = texel(std::max(q.u0, q.u1), size.x);
    const int y0 = texel(std::min(q.vTop, q.vBottom), size.y);
    const int y1 = texel(std::max(q.vTop, q.vBottom), size.y);
    // At least one pixel each way, since a very thin slice can round to nothing: shares 0.500 to
    // 0.501 of 100 pixels both give 50.
    const SDL_Rect source{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_FRect target = shape.target;
    // Rounding can close a thin quad up altogether: edges at 3.1 and 3.4 both land on 3.
    if (target.w <= 0 || target.h <= 0) return true;
    // Rounding edge by edge makes the drawn size one pixel shorter at some positions: the
    // resampled copy is made at the longer size, whatever the position, and drawn cut by that
    // pixel there, so a moving picture keeps one copy.
    const auto whole = [](float length) { return std::max(1, static_cast<int>(std::ceil(length - 0.01f))); };
    const TextureCache::BlitRequest request{source, whole(width), whole(height), mirrored, turn};
    std::optional<TextureCache::Blit> blit;
    // Without a batch texture there is no resampled copy to ask for, and `texture` is stretched
    // instead.
    if (batch.texture) blit = m_Textures.GetResampled(batch.texture, batch.fill, pixelsPerTexel, request);
    SDL_Texture* drawn = blit ? blit->texture : texture;
    SDL_Rect from = source;
    if (blit) {
        // An opaque picture at full alpha hides what is under it, so copying without blending
        // gives the same result with less work.
        const bool plain = blit->opaque && colour.a == 255 && batch.blend == BlendMode::Alpha;
        SDL_SetTextureBlendMode(drawn, plain ? SDL_BLENDMODE_NONE : ToSdl(batch.blend));
        // The turn is already in the copy's pixels, so its whole box is centred on the quad and
        // the angle goes to 0; otherwise it would be turned twice.
        if (turn != 0) {
            int boxWidth = 0, boxHeight = 0;
            SDL_QueryTexture(drawn, nullptr, nullptr, &boxWidth, &boxHeight);
            const float centreX = target.x + target.w * 0.5f, centreY = target.y + target.h * 0.5f;
            target = {std::round(centreX - static_cast<float>(boxWidth) * 0.5f),
                      std::round(centreY - static_cast<float>(boxHeight) * 0.5f), static_cast<float>(boxWidth),
                      static_cast<float>(boxHeight)};
            angle = 0;
            from = {0, 0, boxWidth, boxHeight};
        } else {
            // Takes as much of the copy as the target covers, one pixel for one: a copy 11 wide
            // over a target of 10 loses its last column instead of being squeezed.
            from = {0, 0, std::min(request.width, static_cast<int>(target.w)),
                    std::min(request.height, static_cast<int>(target.h))};
        }
    }
    SDL_SetTextureColorMod(drawn, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(drawn, colour.a);
    // The resampled copy was requested mirrored, so flipping it here would undo that.
    const SDL_RendererFlip flip = mirrored && !blit ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // A null centre makes SDL turn the picture about the middle of the target, which is the quad's
    // centre.
    SDL_RenderCopyExF(m_Renderer, drawn, &from, &target, angle, nullptr, flip);
    return true;
}

} // namespace Engine
