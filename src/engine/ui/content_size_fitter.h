#pragma once

#include "engine/object/component.h"

namespace Engine {

/// Sizes its own rectangle to what its content asks for (LayoutUtility::PreferredSize): a
/// scroll view's content to its layout group's children, a label to its text. The size is set
/// along the axis (keeping the anchors and the pivot), so the rectangle grows away from its pivot.
/// Refits when enabled and every LateUpdate.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_Horizontal; }
    void SetHorizontalFit(FitMode mode) { m_Horizontal = mode; }
    FitMode verticalFit() const { return m_Vertical; }
    void SetVerticalFit(FitMode mode) { m_Vertical = mode; }

    /// Fits now.
    void Fit();

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    FitMode m_Horizontal = FitMode::Unconstrained;
    FitMode m_Vertical = FitMode::Unconstrained;
};

} // namespace Engine
