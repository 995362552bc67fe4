/*
 * Turns a sprite renderer's state into textured quads on a DrawList. The draw mode picks how each
 * axis is cut into spans, x and y apart, and AppendGrid pairs the spans into quads through the
 * object's pose. Without a sprite, or with a texture of no size, nothing is added.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer_material.h"
#include "engine/render/sprite_geometry.h"

namespace Engine {

void SpriteRenderer::AppendTo(DrawList& list) const {
    if (!m_Sprite || !m_Sprite->texture()) return;
    const Sprite& sprite = *m_Sprite;
    const Texture& texture = *sprite.texture();
    if (texture.width() <= 0 || texture.height() <= 0) return;

    float ppu = sprite.pixelsPerUnit();
    SpriteBorder border = sprite.border();
    // Pixels become world units here: at 100 pixels per unit, a width of 64 gives 0.64.
    AxisLayout x{sprite.size().x / ppu, border.left / ppu, border.right / ppu, sprite.pivot().x};
    AxisLayout y{sprite.size().y / ppu, border.bottom / ppu, border.top / ppu, sprite.pivot().y};

    // Kept between calls so their capacity is reused; cleared so the last sprite's spans don't
    // leak in.
    thread_local std::vector<Span> xs;
    thread_local std::vector<Span> ys;
    xs.clear();
    ys.clear();
    switch (m_DrawMode) {
    case SpriteDrawMode::Simple:
        SimpleSpans(x, xs);
        SimpleSpans(y, ys);
        break;
    case SpriteDrawMode::Sliced:
        SlicedSpans(x, m_Size.x, xs);
        SlicedSpans(y, m_Size.y, ys);
        break;
    case SpriteDrawMode::Tiled: {
        bool fits = TiledSpans(x, m_Size.x, xs);
        // TiledSpans stands left of && so the y spans are built even when x did not fit.
        fits = TiledSpans(y, m_Size.y, ys) && fits;
        if (!fits && !m_WarnedTiles) {
            m_WarnedTiles = true;
            Log::Warning("Sprite " + sprite.key() + " on " + name() + ": too many tiles, stretched instead");
        }
        break;
    }
    }

    const auto* material = GetComponent<RendererMaterial>();
    bool flash = material && material->GetInt(kFlashProperty) != 0;
    list.SetMaterial(sprite.texture(), flash ? DrawFill::Silhouette : DrawFill::Picture, BlendMode::Alpha);

    Rect r = sprite.rect();
    float w = static_cast<float>(texture.width());
    float h = static_cast<float>(texture.height());
    // Fractions of the texture: x 32 in a width of 128 gives 0.25.
    Rect frame{r.x / w, r.y / h, r.width / w, r.height / h};
    AppendGrid(list, Pose2D::Of(*transform()), xs, ys, frame, m_Color, m_FlipX);
}

} // namespace Engine
