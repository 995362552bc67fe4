/*
 * Lays out text lazily and caches the result for painting and measuring. Setters only mark the
 * layout dirty; layout() remakes it on demand, choosing the best-fit size first when that is on.
 * The preferred sizes run separate layouts at the applied size and leave the cache alone.
 */
#include "engine/ui/text.h"

#include "engine/object/game_object.h"
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <limits>

namespace Engine {

void Text::SetResizeTextSizes(int minSize, int maxSize) {
    // Sorted so the bisection in layout() starts with its lower bound no higher than its upper.
    m_MinSize = std::min(minSize, maxSize);
    m_MaxSize = std::max(minSize, maxSize);
    m_Dirty = true;
}

TextSettings Text::Settings(int size) const {
    TextSettings s;
    s.font = {size, m_FontStyle == FontStyle::Bold || m_FontStyle == FontStyle::BoldItalic,
              m_FontStyle == FontStyle::Italic || m_FontStyle == FontStyle::BoldItalic};
    s.alignment = m_Alignment;
    s.wrap = m_Horizontal == HorizontalOverflow::Wrap;
    s.truncate = m_Vertical == VerticalOverflow::Truncate;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    return s;
}

const TextLayout& Text::layout() const {
    RectTransform* rectTransform = gameObject()->rectTransform();
    Rect rect = rectTransform ? rectTransform->rect() : Rect{};
    // Only the size is compared, so moving the rectangle keeps the cached layout.
    if (!m_Dirty && rect.size() == m_LaidOutSize) return m_Layout;
    FontLibrary& fonts = FontLibrary::Of(world());
    m_AppliedSize = m_FontSize;
    if (m_BestFit) {
        // The largest size that fits, by bisection over whole pixel sizes.
        int lo = m_MinSize, hi = m_MaxSize;
        while (lo < hi) {
            // Rounding up guarantees progress: between 10 and 11 it tries 11, whereas rounding
            // down would retry 10 forever. From 10 to 40 it tries 25 first. If no tried size fits,
            // the minimum is used without being tested.
            int mid = (lo + hi + 1) / 2;
            if (LayoutText(fonts, m_Text, Settings(mid), rect).fits) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        m_AppliedSize = lo;
    }
    m_Layout = LayoutText(fonts, m_Text, Settings(m_AppliedSize), rect);
    m_LaidOutSize = rect.size();
    m_Dirty = false;
    return m_Layout;
}

int Text::appliedFontSize() const {
    // Refreshes m_AppliedSize, which may be stale until the layout is remade.
    layout();
    return m_AppliedSize;
}

float Text::preferredWidth() const {
    TextSettings s = Settings(appliedFontSize());
    s.wrap = false;
    return LayoutText(FontLibrary::Of(world()), m_Text, s, {}).size.x;
}

float Text::preferredHeight() const {
    RectTransform* rectTransform = gameObject()->rectTransform();
    Rect rect = rectTransform ? rectTransform->rect() : Rect{};
    // Unlimited height keeps the current rectangle from cutting off lines that should be measured.
    rect.height = std::numeric_limits<float>::infinity();
    return LayoutText(FontLibrary::Of(world()), m_Text, Settings(appliedFontSize()), rect).size.y;
}

void Text::Paint(UIPainter& painter, float groupAlpha) const {
    const TextLayout& laid = layout();
    if (!laid.glyphs.empty()) painter.DrawText(*transform(), laid, DrawColor(groupAlpha));
}

} // namespace Engine
