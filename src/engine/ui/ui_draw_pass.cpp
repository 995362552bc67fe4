/*
 * Draws the canvases of a world through an SDL renderer. Draw sets up clip and blend state, walks
 * the canvases one after another and puts the renderer's state back. TreeWalk decides which
 * objects are painted and under what clip and opacity; each graphic then calls back into
 * SdlPainter, which turns local points into output pixels and issues the geometry. Walk and
 * painter share the renderer, so the clip must be set before a graphic paints. World coordinates
 * are screen pixels with y up, and the flip to SDL's y down happens in the ToOutput functions.
 */
#include "engine/ui/ui_draw_pass.h"

#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/texture_source.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// SDL's software rasteriser (2.26) reads outside the texture of a large textured triangle, far
// enough to crash on a full-screen picture. On that renderer textured triangles are cut until
// each spans at most this many output pixels either way; the cut is exact, as texture
// coordinates are linear across a triangle.
constexpr float kSoftwareTriangleSpan = 256;
// Limits the recursion, and so one triangle to 4096 pieces. Pieces at this depth are passed on
// whatever their size.
constexpr int kMaxCuts = 12;

// The colour of `a` serves for both ends because DrawMesh gives all vertices of a mesh the same
// colour.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            a.color,
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// The larger of the two axis distances, not the true length, since the limit applies to width and
// height separately.
float Span(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::max(std::abs(a.position.x - b.position.x), std::abs(a.position.y - b.position.y));
}

/// Appends the triangle, halved across its longest edge until every piece is small enough.
void AppendCut(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int cuts) {
    const float ab = Span(a, b), bc = Span(b, c), ca = Span(c, a);
    if (std::max({ab, bc, ca}) <= kSoftwareTriangleSpan || cuts >= kMaxCuts) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    // Halving the longest edge brings the size down quickest: an edge spanning 600 pixels becomes
    // 300, then 150. Both halves keep the winding of the original triangle.
    if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = Midpoint(a, b);
        AppendCut(out, a, m, c, cuts + 1);
        AppendCut(out, m, b, c, cuts + 1);
    } else if (bc >= ca) {
        const SDL_Vertex m = Midpoint(b, c);
        AppendCut(out, b, m, a, cuts + 1);
        AppendCut(out, m, c, a, cuts + 1);
    } else {
        const SDL_Vertex m = Midpoint(c, a);
        AppendCut(out, c, m, b, cuts + 1);
        AppendCut(out, m, a, b, cuts + 1);
    }
}

// A renderer whose info cannot be read counts as not software, so its triangles go out uncut.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Draws meshes and glyphs into the view, screen pixels (y up) turned into the output's (y down).
class SdlPainter final : public UIPainter {
public:
    SdlPainter(SDL_Renderer* renderer, const SDL_Rect& view, TextureSource& textures, GlyphCache& glyphs)
        : m_Renderer(renderer),
          m_View(view),
          m_Textures(textures),
          m_Glyphs(glyphs),
          m_CutTriangles(IsSoftware(renderer)) {}

    void DrawMesh(const Transform& space, const UIMesh& mesh, const Sprite* sprite, Color color) override {
        SDL_Texture* texture = nullptr;
        Rect uvRect{0, 0, 1, 1};
        if (sprite) {
            texture = m_Textures.Get(m_Renderer, sprite->texture());
            // A sprite without a loaded picture draws nothing; going on with a null texture would
            // paint a plain coloured shape in its place.
            if (!texture) return;
            // Sprite fractions (y up) to texture coordinates (y down).
            float w = static_cast<float>(sprite->texture()->width()),
                  h = static_cast<float>(sprite->texture()->height());
            // The sprite's rectangle is in pixels of the picture, counted from the top. In a
            // 256×128 picture, a rectangle at (64, 0) sized 64×64 gives x 0.25, y 0, width 0.25
            // and height 0.5, so the sprite's top-left corner, uv (0, 1), maps to (0.25, 0) and
            // its bottom-left to (0.25, 0.5).
            Rect r = sprite->rect();
            uvRect = {r.x / w, r.y / h, r.width / w, r.height / h};
        }
        SDL_Color sdlColor = ToSdl(color);
        m_Vertices.clear();
        for (const UIVertex& v : mesh.vertices) {
            SDL_FPoint uv{uvRect.x + v.uv.x * uvRect.width, uvRect.y + (1 - v.uv.y) * uvRect.height};
            m_Vertices.push_back({ToOutput(space, v.position), sdlColor, uv});
        }
        // Only textured meshes need cutting. The pieces are written out as three vertices each,
        // which is why that call passes no indices.
        if (texture && m_CutTriangles) {
            m_Cut.clear();
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                AppendCut(m_Cut, m_Vertices[mesh.indices[i]], m_Vertices[mesh.indices[i + 1]],
                          m_Vertices[mesh.indices[i + 2]], 0);
            }
            SDL_RenderGeometry(m_Renderer, texture, m_Cut.data(), static_cast<int>(m_Cut.size()), nullptr, 0);
            return;
        }
        SDL_RenderGeometry(m_Renderer, texture, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                           mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    }

    void DrawText(const Transform& space, const TextLayout& layout, Color textColor) override {
        // Glyphs are rasterised at the canvas's scale, which changes only with the window, and
        // any further scaling (a popup growing in) stretches them: sizes stay few and cached.
        const Canvas* canvas = CanvasOf(space.gameObject());
        float scale = canvas ? canvas->scaleFactor() : 1.0f;
        if (scale <= 0) return;
        for (const LaidGlyph& g : layout.glyphs) {
            FontKey raster = g.font;
            // A size of 20 at scale 1.5 is rasterised at 30. The bitmap's measurements are divided
            // by the same scale below, so a glyph 18 pixels high covers 12 canvas units and the
            // transform scales it back up.
            raster.size = static_cast<int>(std::lround(static_cast<float>(g.font.size) * scale));
            const GlyphCache::Glyph& glyph = m_Glyphs.Get(m_Renderer, raster, g.code);
            // Skipping a glyph shifts nothing, as every pen position was fixed by the layout.
            if (!glyph.texture) continue;
            // The pen lies on the baseline, so the quad's top is the ascent above it, and the
            // texture's first row goes there.
            float top = g.pen.y + static_cast<float>(glyph.ascent) / scale;
            float w = static_cast<float>(glyph.width) / scale, h = static_cast<float>(glyph.height) / scale;
            SDL_Color c = ToSdl(GlyphColor(g, textColor));
            SDL_Vertex quad[4] = {
                {ToOutput(space, {g.pen.x, top}), c, {0, 0}},
                {ToOutput(space, {g.pen.x + w, top}), c, {1, 0}},
                {ToOutput(space, {g.pen.x + w, top - h}), c, {1, 1}},
                {ToOutput(space, {g.pen.x, top - h}), c, {0, 1}},
            };
            static constexpr int kIndices[6] = {0, 1, 2, 2, 3, 0};
            SDL_RenderGeometry(m_Renderer, glyph.texture, quad, 4, kIndices, 6);
        }
    }

    /// A screen rectangle in the output's pixels.
    SDL_Rect ToOutput(Rect screen) const {
        // Rounds outwards, so pixels that the rectangle covers only in part stay inside the clip.
        int x0 = static_cast<int>(std::floor(screen.xMin())), x1 = static_cast<int>(std::ceil(screen.xMax()));
        int y0 = static_cast<int>(std::floor(screen.yMin())), y1 = static_cast<int>(std::ceil(screen.yMax()));
        // The upper edge in screen space becomes the output's y. In a view at y 0 with height 720,
        // a span from 100.5 to 200 becomes y 520 with height 100.
        return {m_View.x + x0, m_View.y + m_View.h - y1, x1 - x0, y1 - y0};
    }

private:
    SDL_FPoint ToOutput(const Transform& space, Vector2 local) const {
        Vector3 world = space.TransformPoint({local.x, local.y, 0});
        return {static_cast<float>(m_View.x) + world.x, static_cast<float>(m_View.y + m_View.h) - world.y};
    }

    SDL_Renderer* m_Renderer;
    SDL_Rect m_View;
    TextureSource& m_Textures;
    GlyphCache& m_Glyphs;
    bool m_CutTriangles;
    // Both buffers are members so that their memory is reused from one mesh to the next.
    std::vector<SDL_Vertex> m_Vertices;
    std::vector<SDL_Vertex> m_Cut;
};

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

/// The depth-first walk of one canvas's tree with the clip and group state.
class TreeWalk {
public:
    TreeWalk(SDL_Renderer* renderer, SdlPainter& painter, const GameObject* root)
        : m_Renderer(renderer), m_Painter(painter), m_Root(root) {}

    void Visit(const GameObject* object, GroupState parent, std::optional<SDL_Rect> clip) {
        // Skips the whole subtree. A nested canvas is painted by its own walk, started from the
        // canvas list in Draw.
        if (!object->activeInHierarchy() || IsNestedCanvas(object, m_Root)) return;
        GroupState state = ApplyGroups(parent, object);
        if (state.alpha <= 0) return;
        const RectMask2D* mask = MaskOn(object);
        if (mask) {
            // `clip` is this call's own copy, so narrowing it affects this object and its
            // descendants but not its siblings. Masks combine by intersection, and when nothing is
            // left the subtree cannot show and is skipped.
            SDL_Rect own = m_Painter.ToOutput(mask->ScreenRect());
            SDL_Rect clipped = own;
            if (clip && !SDL_IntersectRect(&*clip, &own, &clipped)) return;
            if (clipped.w <= 0 || clipped.h <= 0) return;
            clip = clipped;
        }
        // Every visit sets its own clip before painting, so nothing has to be restored after the
        // children return.
        SetClip(clip);
        const Graphic* graphic = object->GetComponent<Graphic>();
        auto* maskGraphic = dynamic_cast<const Mask*>(mask);
        // A mask that hides its graphic still clips: only the painting is skipped, and the
        // children are visited as usual.
        bool hidden = maskGraphic && !maskGraphic->showMaskGraphic();
        if (graphic && graphic->isActiveAndEnabled() && !hidden) graphic->Paint(m_Painter, state.alpha);
        // Children come after their parent and in order, so they cover it, and later siblings
        // cover earlier ones.
        for (const Transform* child : object->transform()->children()) Visit(child->gameObject(), state, clip);
    }

private:
    void SetClip(const std::optional<SDL_Rect>& clip) {
        if (SameClip(clip, m_Clip)) return;
        m_Clip = clip;
        SDL_RenderSetClipRect(m_Renderer, clip ? &*clip : nullptr);
    }

    SDL_Renderer* m_Renderer;
    SdlPainter& m_Painter;
    const GameObject* m_Root;
    // The clip this walk last set. It starts empty while Draw always passes a clip, so the first
    // visit that gets as far as SetClip reaches the renderer, whatever the previous canvas left
    // there.
    std::optional<SDL_Rect> m_Clip;
};

} // namespace

// Undoes the painter's mapping. For a view at (100, 0) sized 1280×720, the output point (110, 700)
// becomes (10, 20). Points outside the view are not clamped.
Vector2 OutputToScreen(float x, float y, const SDL_Rect& view) {
    return {x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - y};
}

UIDrawPass::UIDrawPass(World& world, std::unique_ptr<TextureSource> textures)
    : m_World(world),
      m_Textures(textures ? std::move(textures) : std::make_unique<FileTextureSource>()),
      m_Glyphs(std::make_unique<GlyphCache>(FontLibrary::Of(world))) {}

// Defined here because the header only declares GlyphCache, and unique_ptr needs the complete type
// to delete it.
UIDrawPass::~UIDrawPass() = default;

void UIDrawPass::Draw(SDL_Renderer* renderer, const SDL_Rect& view) {
    if (!renderer || view.w <= 0 || view.h <= 0) return;
    UISystem& ui = UISystem::Of(m_World);
    // Comes before the walk so that the canvases are laid out for this view's size before anything
    // is painted.
    ui.SetScreenSize({static_cast<float>(view.w), static_cast<float>(view.h)});

    SDL_Rect previousClip;
    SDL_RenderGetClipRect(renderer, &previousClip);
    bool wasClipped = SDL_RenderIsClipEnabled(renderer);
    SDL_Rect viewClip = view;
    // Nothing of the view would be visible. Leaving here needs no clean-up, as the renderer's
    // state has not been changed yet.
    if (wasClipped && !SDL_IntersectRect(&previousClip, &view, &viewClip)) return;

    // Plain rectangles draw with the renderer's blend mode: translucent ones must blend.
    SDL_BlendMode previousBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &previousBlend);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SdlPainter painter(renderer, view, *m_Textures, *m_Glyphs);
    for (Canvas* canvas : ui.canvases()) {
        TreeWalk walk(renderer, painter, canvas->gameObject());
        walk.Visit(canvas->gameObject(), {}, viewClip);
    }
    // Null switches clipping off, which is not the same as setting the empty rectangle SDL reports
    // when no clip was enabled.
    SDL_RenderSetClipRect(renderer, wasClipped ? &previousClip : nullptr);
    SDL_SetRenderDrawBlendMode(renderer, previousBlend);
}

} // namespace Engine
