#pragma once

#include "engine/asset/sprite.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"

#include <memory>

namespace Engine {

/// A UI picture on a RectTransform; without a sprite it is a plain coloured rectangle.
/// Simple stretches the sprite, Sliced keeps its border unstretched, Tiled repeats it at its own
/// size, Filled shows only `fillAmount` of it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = ImageFillMethod;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Type type() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    /// Where filling starts, per method (see ImageFillMethod).
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin) { m_FillOrigin = origin; }
    /// Radial fills only.
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    /// 0 to 1; values outside are clamped.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Mathf::Clamp01(amount); }
    /// Sliced only: whether the middle slice is drawn.
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill) { m_FillCenter = fill; }
    /// Simple and Filled: fits the sprite into the rectangle without stretching it.
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    /// Sizes the rectangle to the sprite's size in pixels; nothing without a sprite.
    void SetNativeSize();

    /// The triangles this image draws now, in its rectangle's local space.
    void BuildMesh(UIMesh& mesh) const;
    void Paint(UIPainter& painter, float groupAlpha) const override;

private:
    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    mutable UIMesh m_Mesh; // reused between frames
};

} // namespace Engine
