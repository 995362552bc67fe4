#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

#include <memory>

namespace Engine {

/// A UI picture on a RectTransform; a Filled image shows only `fillAmount` of its sprite.
class Image : public Component {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Type type() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    /// Where filling starts, per method (for Horizontal: 0 left, 1 right).
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    /// 0 to 1; values outside are clamped.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }
    /// Fits the sprite into the rectangle without stretching it.
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    /// Sizes the rectangle to the sprite's size in pixels; nothing without a sprite.
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::white();
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_PreserveAspect = false;
};

} // namespace Engine
