#pragma once

#include "engine/asset/texture.h"
#include "engine/core/math.h"

#include <memory>

namespace Engine {

/// Pixels kept unstretched at each edge when a sliced image stretches the sprite.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

/// A drawable region of a texture; a loaded picture key gives one sprite covering the whole
/// texture, pivot at its centre.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;
    /// Pixels of the texture per world unit, unless a builder sets its own.
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    /// Pixels within the texture.
    Rect rect() const { return m_Rect; }
    /// The point the sprite is drawn around, as a fraction of the rectangle from its
    /// bottom-left corner: (0.5, 0) puts the transform at the middle of the bottom edge.
    Vector2 pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { m_Pivot = pivot; }
    /// Texture pixels per world unit; values of zero or below are refused (kept as they were).
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);
    /// Size in pixels.
    Vector2 size() const { return m_Rect.size(); }
    /// Nine-slice border in pixels; none unless a builder sets one.
    SpriteBorder border() const { return m_Border; }
    void SetBorder(SpriteBorder border) { m_Border = border; }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = kPixelsPerUnit;
    SpriteBorder m_Border;
};

} // namespace Engine
