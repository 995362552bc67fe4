#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

#include <memory>
#include <string>

namespace Engine {

/// Simple draws the sprite at its own size; Sliced and Tiled stretch it to `size` (nine-slice or
/// repeated), in world units.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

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
    SpriteDrawMode drawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_DrawMode = mode; }
    /// The drawn size in the Sliced and Tiled modes, world units before the transform's scale.
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 size) { m_Size = size; }

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    bool m_FlipX = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vector2 m_Size{1, 1};
};

} // namespace Engine
