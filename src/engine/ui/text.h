#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

#include <string>
#include <utility>

namespace Engine {

/// A UI text in the UI font, with rich-text tags (see ParseRichText). Layout, metrics and
/// wrapping work headless; only drawing needs a renderer.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { Assign(m_Text, std::move(text)); }
    /// Pixels (canvas units).
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Assign(m_FontSize, size); }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { Assign(m_FontStyle, style); }
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { Assign(m_Alignment, alignment); }
    HorizontalOverflow horizontalOverflow() const { return m_Horizontal; }
    void SetHorizontalOverflow(HorizontalOverflow overflow) { Assign(m_Horizontal, overflow); }
    VerticalOverflow verticalOverflow() const { return m_Vertical; }
    void SetVerticalOverflow(VerticalOverflow overflow) { Assign(m_Vertical, overflow); }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { Assign(m_LineSpacing, spacing); }
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool rich) { Assign(m_RichText, rich); }
    /// Best fit: the largest base size between the two limits at which the text fits its
    /// rectangle (the smallest when none does).
    bool resizeTextForBestFit() const { return m_BestFit; }
    void SetResizeTextForBestFit(bool fit) { Assign(m_BestFit, fit); }
    int resizeTextMinSize() const { return m_MinSize; }
    int resizeTextMaxSize() const { return m_MaxSize; }
    void SetResizeTextSizes(int minSize, int maxSize);

    /// The layout for the current rectangle, remade only when the text, a setting or the
    /// rectangle's size changed.
    const TextLayout& layout() const;
    /// The base size in use: fontSize, or the best-fit size.
    int appliedFontSize() const;
    /// Width of the longest line without wrapping.
    float preferredWidth() const;
    /// Height of all lines wrapped at the current width.
    float preferredHeight() const;

    void Paint(UIPainter& painter, float groupAlpha) const override;

private:
    TextSettings Settings(int size) const;
    /// Changes a setting; the layout is remade when next needed.
    template <class T>
    void Assign(T& field, T value) {
        field = std::move(value);
        m_Dirty = true;
    }

    std::string m_Text;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    HorizontalOverflow m_Horizontal = HorizontalOverflow::Wrap;
    VerticalOverflow m_Vertical = VerticalOverflow::Truncate;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;

    mutable bool m_Dirty = true;
    mutable Vector2 m_LaidOutSize;
    mutable int m_AppliedSize = 14;
    mutable TextLayout m_Layout;
};

} // namespace Engine
