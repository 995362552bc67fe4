#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/tween/alpha_target.h"
#include "engine/tween/color_target.h"

#include <memory>
#include <string_view>

namespace Engine {

/// Simple draws the sprite at its own size; Sliced and Tiled stretch it to `size` (nine-slice or
/// repeated), in world units.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws a sprite in the world at its transform, ordered by sorting layer, then order in layer.
/// A RendererMaterial on the same object with kFlashProperty set to non-zero draws the sprite's
/// shape in plain white (the hit flash).
class SpriteRenderer : public Renderer, public AlphaTarget, public ColorTarget {
public:
    static constexpr std::string_view kFlashProperty = "_BeAttack";

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Multiplies the sprite's pixels.
    Color color() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    float alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }
    /// Mirrors the picture horizontally about its pivot without touching the transform.
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }
    SpriteDrawMode drawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    /// The drawn size in the Sliced and Tiled modes, world units before the transform's scale.
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

    void AppendTo(DrawList& list) const override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    bool m_FlipX = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size{1, 1};
    mutable bool m_WarnedTiles = false;
};

} // namespace Engine
