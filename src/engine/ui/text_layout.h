#pragma once

#include "engine/core/math.h"
#include "engine/ui/font_library.h"

#include <string_view>
#include <vector>

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is laid out in its rectangle.
struct TextSettings {
    FontKey font; // base size and style; size tags override the size
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;         // break lines at the rectangle's width
    bool truncate = true;     // drop lines below the rectangle (the first line stays)
    float lineSpacing = 1.0f; // multiple of the font's line height
    bool richText = true;
};

/// One glyph placed in the rectangle's local space.
struct LaidGlyph {
    char32_t code = 0;
    FontKey font;
    Vector2 pen; // x where the glyph starts, y of its baseline
    float advance = 0;
    Color color; // the colour tag's colour, when `tagged`
    bool tagged = false;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    /// Widest line and the height of all lines, including the ones truncation dropped.
    Vector2 size;
    int lineCount = 0;
    /// All lines within the rectangle's height and, with wrapping, its width.
    bool fits = true;
};

/// The colour a glyph draws in: a tag's colour keeps its hue but takes the text's opacity, so
/// fading a text fades its coloured words too.
Color GlyphColor(const LaidGlyph& glyph, Color textColor);

/// Lays the text out in `rect`. Lines break at spaces, between Chinese characters (never before
/// closing punctuation or after opening punctuation), at "\n", and inside a word that is wider
/// than the line.
TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Rect rect);

} // namespace Engine
