#pragma once

#include "engine/asset/texture.h"
#include "engine/core/math.h"

#include <memory>

namespace Engine {

/// A drawable region of a texture; a loaded picture key gives one sprite covering the whole
/// texture, pivot at its centre.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Sprite;
    /// Pixels of the texture per world unit.
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return m_Texture; }
    /// Pixels within the texture.
    Rect rect() const { return m_Rect; }
    /// Fraction of the rectangle.
    Vector2 pivot() const { return Vector2{0.5f, 0.5f}; }
    /// Size in pixels.
    Vector2 size() const { return m_Rect.size(); }

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Rect;
};

} // namespace Engine
