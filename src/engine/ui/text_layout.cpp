/*
 * Turns a string into glyphs placed inside a rectangle. Items flattens the text into one array of
 * characters with their font, advance and colour; BreakLines cuts that array into index ranges;
 * LayoutText then measures the lines and gives each glyph its pen position. Every line is measured
 * before the first is placed, because middle and lower alignment need the total height. The y axis
 * points up, so lines are stacked by subtracting from the top.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/utf8.h"
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Engine {

namespace {

// One decoded character. A newline stays in the array as an item of zero advance so that
// BreakLines can find it, but no Line range contains one.
struct Item {
    char32_t code;
    FontKey font;
    float advance;
    Color color;
    bool tagged;
};

struct Line {
    // Trailing spaces stay inside the range, and so become glyphs, although `width` leaves them
    // out for alignment.
    size_t begin, end; // items [begin, end)
    float width = 0;   // without trailing spaces
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

bool IsIn(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

constexpr std::u32string_view kNoBreakBefore = U"，。、；：？！）」』】》〉…—·%,.;:?!)]}”’］｝～";
constexpr std::u32string_view kNoBreakAfter = U"（「『【《〈([{“‘［｛";

// The tests run in order of strength: a space before allows a break whatever follows, then the
// punctuation sets forbid one, then a wide character on either side allows one. Two Latin letters
// therefore stay together.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before)) return true;
    if (IsIn(after, kNoBreakBefore) || IsIn(before, kNoBreakAfter)) return false;
    return IsWide(before) || IsWide(after);
}

std::vector<Item> Items(FontLibrary& fonts, std::string_view text, const TextSettings& settings) {
    std::vector<TextRun> runs = settings.richText ? ParseRichText(text) : std::vector<TextRun>{{std::string(text), {}}};
    std::vector<Item> items;
    for (const TextRun& run : runs) {
        // A tag can add bold or italic but cannot take away what the base font already has.
        FontKey font =
            FontLibrary::Clamped({run.style.size.value_or(settings.font.size), settings.font.bold || run.style.bold,
                                  settings.font.italic || run.style.italic});
        for (char32_t code : DecodeUtf8(run.text)) {
            if (code == U'\r') continue;
            if (code == U'\t') code = U' ';
            float advance = code == U'\n' ? 0 : fonts.Advance(font, code);
            items.push_back(
                {code, font, advance, run.style.color.value_or(Color::white()), run.style.color.has_value()});
        }
    }
    return items;
}

float Width(const std::vector<Item>& items, size_t begin, size_t end) {
    while (end > begin && IsSpace(items[end - 1].code)) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += items[i].advance;
    return width;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    size_t breakAt = 0; // a break may come before this item; 0 when there is none in the line
    float width = 0;
    auto push = [&](size_t end) { lines.push_back({start, end, Width(items, start, end)}); };
    for (size_t i = 0; i < items.size(); ++i) {
        char32_t code = items[i].code;
        if (code == U'\n') {
            push(i);
            start = i + 1;
            breakAt = 0;
            width = 0;
            continue;
        }
        // Breaks are recorded only past `start`, so a usable `breakAt` is greater than `start` and
        // 0 can mean none.
        if (i > start && CanBreakBetween(items[i - 1].code, code)) breakAt = i;
        // Spaces never wrap; they hang past the edge instead. Requiring i > start leaves at least
        // one item on each wrapped line, so a glyph wider than the line still gets placed.
        if (i > start && !IsSpace(code) && width + items[i].advance > maxWidth) {
            // With advances of 10 and a limit of 50, "abc defg" overflows at "e": the line ends
            // before "d" with width 30, and "d" is measured again as the start of the next line.
            // Without a break the word is split at i.
            size_t end = breakAt > start ? breakAt : i;
            push(end);
            start = end;
            while (start < i && IsSpace(items[start].code)) ++start;
            breakAt = 0;
            width = 0;
            for (size_t k = start; k < i; ++k) width += items[k].advance;
        }
        width += items[i].advance;
    }
    // The last line has no newline to close it. This also gives empty text one empty line, and
    // text ending in a newline an empty line after it.
    push(items.size());
    return lines;
}

} // namespace

Color GlyphColor(const LaidGlyph& glyph, Color textColor) {
    if (!glyph.tagged) return textColor;
    return {glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a * textColor.a};
}

TextLayout LayoutText(FontLibrary& fonts, std::string_view text, const TextSettings& settings, Rect rect) {
    TextLayout layout;
    std::vector<Item> items = Items(fonts, text, settings);
    // Against an infinite width the overflow test cannot succeed, so only newlines end a line.
    float maxWidth = settings.wrap ? rect.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines = BreakLines(items, maxWidth);
    layout.lineCount = static_cast<int>(lines.size());

    FontLibrary::LineMetrics base = fonts.Line(FontLibrary::Clamped(settings.font));
    struct Placed {
        float ascent, height;
    };
    std::vector<Placed> placed;
    float total = 0;
    for (const Line& line : lines) {
        FontLibrary::LineMetrics m = base;
        // A line with items is measured by its own fonts alone, so one set wholly in a smaller
        // size can be lower than the base font; an empty line keeps the base metrics.
        if (line.end > line.begin) m = {};
        for (size_t i = line.begin; i < line.end; ++i) {
            FontLibrary::LineMetrics g = fonts.Line(items[i].font);
            m.ascent = std::max(m.ascent, g.ascent);
            m.lineSkip = std::max(m.lineSkip, g.lineSkip);
        }
        placed.push_back({m.ascent, m.lineSkip * settings.lineSpacing});
        total += placed.back().height;
        layout.size.x = std::max(layout.size.x, line.width);
        if (settings.wrap && line.width > rect.width + 0.01f) layout.fits = false;
    }
    layout.size.y = total;

    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, which gives
    // column 2 and row 1.
    int column = static_cast<int>(settings.alignment) % 3;
    int row = static_cast<int>(settings.alignment) / 3;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + total * 0.5f : rect.yMin() + total;
    float used = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        // With a height of 50 and lines of 20, the third would reach 60 and is dropped with all
        // after it. The 0.01 absorbs float rounding.
        if (settings.truncate && l > 0 && used + placed[l].height > rect.height + 0.01f) break;
        const Line& line = lines[l];
        float x = column == 0   ? rect.xMin()
                  : column == 1 ? rect.center().x - line.width * 0.5f
                                : rect.xMax() - line.width;
        // The ascent is not scaled by lineSpacing, so extra spacing falls below the baseline and
        // the first line does not move down.
        float baseline = top - used - placed[l].ascent;
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            layout.glyphs.push_back({item.code, item.font, {x, baseline}, item.advance, item.color, item.tagged});
            x += item.advance;
        }
        used += placed[l].height;
    }
    if (total > rect.height + 0.01f) layout.fits = false;
    return layout;
}

} // namespace Engine
