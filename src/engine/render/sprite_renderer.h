#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

#include <memory>
#include <string>

namespace Engine {

/// Draws a sprite in the world at its transform, ordered by sorting layer, then order in layer.
class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Multiplies the sprite's pixels.
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(std::string name) { m_SortingLayerName = std::move(name); }
    /// Higher draws later (on top) within the layer.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    /// Mirrors the picture horizontally without touching the transform.
    bool flipX() const { return m_FlipX; }
    void SetFlipX(bool flip) { m_FlipX = flip; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool m_FlipX = false;
};

} // namespace Engine
