/*
 * Checks the way from tagged UTF-8 strings to laid-out glyphs: parsing into styled runs, decoding,
 * wrapping, alignment, overflow, best fit and the final glyph colour. MakeText puts a Text on a
 * Scene's canvas, and the tests read its measurements and layout without drawing a frame. Pen
 * positions count from the middle of the rectangle with y pointing up, so a box 50 wide runs from
 * -25 to 25. Glyph widths depend on the font, so expectations use ranges or widths measured first.
 */
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace UIScene;

namespace {

// This and the two helpers below change only their own fields and leave the rest at the defaults,
// so an expected run also states that nothing else was styled.
TextStyle Colored(Color c) {
    TextStyle s;
    s.color = c;
    return s;
}

TextStyle Sized(int size) {
    TextStyle s;
    s.size = size;
    return s;
}

TextStyle Styled(bool bold, bool italic) {
    TextStyle s;
    s.bold = bold;
    s.italic = italic;
    return s;
}

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

// The box's width is what lines wrap at and its height is what lines are dropped against, so the
// size matters to most callers.
Text* MakeText(Scene& scene, const std::string& content, Vector2 size, int fontSize = 20) {
    Text* text = Box("Text", scene.root(), {}, size)->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetText(content);
    return text;
}

/// The lines of a layout as text, split where the baseline changes.
std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    float baseline = 0;
    for (const LaidGlyph& g : layout.glyphs) {
        // Glyphs of one line share one baseline, so an exact comparison is enough. The check for
        // an empty list opens the first line even if its baseline is 0. A line without glyphs
        // leaves no entry.
        if (lines.empty() || g.pen.y != baseline) {
            lines.emplace_back();
            baseline = g.pen.y;
        }
        lines.back().push_back(g.code);
    }
    return lines;
}

} // namespace

TEST(UIRichText, ParsesTagsKeepsTheUnknownAndDropsBadValues) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Values may be names, hex digits in either case, or quoted; eight digits add the alpha, so 80
    // becomes 128 / 255. Neighbouring text of equal style must come back as one run: a dropped tag
    // yields "xy", not "x" and "y". In "a<<b>c</b>" the first bracket stays text and the second
    // still opens a tag.
    const Case cases[] = {
        {"plain", {{"plain", {}}}},
        {"a<color=#FF0000>b</color>c", {{"a", {}}, {"b", Colored(kRed)}, {"c", {}}}},
        {"<color=#FF0000>r<color=#00FF00>g</color>r</color>",
         {{"r", Colored(kRed)}, {"g", Colored(kGreen)}, {"r", Colored(kRed)}}},
        {"<color=\"#00ff00\">g</color>", {{"g", Colored(kGreen)}}},
        {"<color=red>open to the end", {{"open to the end", Colored(kRed)}}},
        {"<color=#FF000080>half</color>", {{"half", Colored({1, 0, 0, 128 / 255.0f})}}},
        {"<b>bold <i>both</i></b>", {{"bold ", Styled(true, false)}, {"both", Styled(true, true)}}},
        {"<size=30>big</size>small", {{"big", Sized(30)}, {"small", {}}}},
        // Unknown tags and closers that close nothing are text.
        {"<u>x</u>", {{"<u>x</u>", {}}}},
        {"a</b>", {{"a</b>", {}}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", {}}}},
        {"a<<b>c</b>", {{"a<", {}}, {"c", Styled(true, false)}}},
        {"<color=#FF0000", {{"<color=#FF0000", {}}}},
        // Bad values: the tag and its closer vanish, the colour stays the enclosing one.
        {"<color=#GG0000>x</color>y", {{"xy", {}}}},
        {"<color=red>a<color=nope>b</color>c</color>", {{"abc", Colored(kRed)}}},
        {"<size=-3>x</size><size=abc>y</size>", {{"xy", {}}}},
        {"获取宝石一颗,收集进度<color=#C71585>3/6</color>\n集齐",
         {{"获取宝石一颗,收集进度", {}},
          {"3/6", Colored({199 / 255.0f, 21 / 255.0f, 133 / 255.0f, 1})},
          {"\n集齐", {}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

TEST(UIRichText, BrokenUtf8BecomesReplacementCharacters) {
    // Every byte that is part of no valid sequence gives its own U+FFFD, so a three-byte surrogate
    // gives three. A hex escape in a C++ literal runs on through all hex digits that follow; the x
    // after \x80 ends it, where a letter such as b would be swallowed.
    EXPECT_EQ(DecodeUtf8("a\xE4\xBD\xA0"), U"a你");
    EXPECT_EQ(DecodeUtf8("\xE4\xBD"), U"\uFFFD\uFFFD");           // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\x80x"), U"\uFFFD\uFFFDx");         // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
}

TEST(UIText, ChineseTextMeasuresHeadlessAndWrapsBetweenCharacters) {
    Scene scene;
    Text* text = MakeText(scene, "你好世界你好世界", {50, 200});
    float width = text->preferredWidth();
    // The preferred width ignores wrapping: eight characters of about 20 each measure near 160,
    // although the box is only 50 wide.
    EXPECT_GT(width, 8 * 15.0f);
    EXPECT_LT(width, 8 * 25.0f);
    const TextLayout& layout = text->layout();
    // Two characters of about 20 fit into 50 and a third does not, so eight characters make four
    // lines.
    EXPECT_EQ(layout.lineCount, 4);
    EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"你好", U"世界", U"你好", U"世界"}));
    // The right edge lies at 50 / 2 = 25; the extra hundredth absorbs float rounding.
    for (const LaidGlyph& g : layout.glyphs) EXPECT_LE(g.pen.x + g.advance, 25.01f);
    EXPECT_GT(text->preferredHeight(), 3 * 20.0f);
    EXPECT_TRUE(layout.fits);
}

TEST(UIText, LinesBreakAtSpacesNeverBeforeClosingPunctuationAndInsideLongWords) {
    Scene scene;
    Text* text = MakeText(scene, "你好，世界", {50, 200});
    // Two characters would fit on the first line, but then the comma would begin the second, so
    // the character before it moves down as well.
    EXPECT_EQ(Lines(text->layout()), (std::vector<std::u32string>{U"你", U"好，", U"世界"}));

    // Measuring two words first makes the next box just wide enough for them, whatever the font;
    // the 2 is slack for rounding.
    float wordWidth = MakeText(scene, "aaa bbb", {1000, 50})->preferredWidth();
    Text* words = MakeText(scene, "aaa bbb ccc", {wordWidth + 2, 200});
    EXPECT_EQ(Lines(words->layout()), (std::vector<std::u32string>{U"aaa bbb ", U"ccc"}));

    // With no space to break at, the word is split between letters, and each piece must still end
    // by the right edge at 40 / 2 = 20.
    Text* longWord = MakeText(scene, "abcdefghijklmnopqrstuvwxyz", {40, 400});
    EXPECT_GT(longWord->layout().lineCount, 3);
    for (const LaidGlyph& g : longWord->layout().glyphs) EXPECT_LE(g.pen.x + g.advance, 20.01f);

    Text* forced = MakeText(scene, "一\n二", {400, 200});
    // The newline ends the line without leaving a glyph in the layout.
    EXPECT_EQ(Lines(forced->layout()), (std::vector<std::u32string>{U"一", U"二"}));
}

TEST(UIText, AlignsTruncatesAndOverflows) {
    Scene scene;
    Text* text = MakeText(scene, "中", {200, 100});
    float advance = text->layout().glyphs.at(0).advance;
    // The default alignment starts at the left edge, at -200 / 2.
    EXPECT_FLOAT_EQ(text->layout().glyphs[0].pen.x, -100);
    text->SetAlignment(TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(text->layout().glyphs[0].pen.x, -advance / 2);
    text->SetAlignment(TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(text->layout().glyphs[0].pen.x, 100 - advance);
    // The bottom edge is at -50, so a baseline below -30 shows that the text sits in the lower
    // part.
    EXPECT_LT(text->layout().glyphs[0].pen.y, -30);

    Text* tall = MakeText(scene, "一\n二\n三", {200, 30});
    EXPECT_EQ(Lines(tall->layout()).size(), 1u); // lines below the rectangle are dropped, not the first
    EXPECT_FALSE(tall->layout().fits);
    tall->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(Lines(tall->layout()).size(), 3u);

    // Six characters need about 120 units and would wrap at 30; horizontal overflow keeps them on
    // one line.
    Text* wide = MakeText(scene, "一二三四五六", {30, 30});
    wide->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    EXPECT_EQ(wide->layout().lineCount, 1);
}

TEST(UIText, SizeTagsRaiseTheLineAndBestFitShrinksToFit) {
    Scene scene;
    Text* mixed = MakeText(scene, "<size=40>大</size>小", {400, 200});
    const TextLayout& layout = mixed->layout();
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[0].font.size, 40);
    EXPECT_EQ(layout.glyphs[1].font.size, 20);
    EXPECT_EQ(layout.glyphs[0].pen.y, layout.glyphs[1].pen.y); // one baseline
    EXPECT_GT(layout.size.y, MakeText(scene, "小", {400, 200})->layout().size.y);

    Text* fit = MakeText(scene, "恭喜获得新的武器，快去试试吧！", {120, 60});
    fit->SetResizeTextForBestFit(true);
    fit->SetResizeTextSizes(10, 40);
    // At size 40 only about three of the fifteen characters fit across 120, and five such lines
    // are far taller than 60, so the size must drop. At the minimum of 10 there is room to spare,
    // so it must stop before that.
    int size = fit->appliedFontSize();
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 40);
    EXPECT_TRUE(fit->layout().fits);
    fit->rectTransform()->SetSizeDelta({2000, 200});
    // Now the whole text fits on one line at the maximum, and a changed rectangle must trigger a
    // new fit.
    EXPECT_EQ(fit->appliedFontSize(), 40);
}

TEST(UIText, TaggedWordsTakeTheTextsOpacity) {
    LaidGlyph plain;
    LaidGlyph tagged;
    tagged.tagged = true;
    tagged.color = {1, 0, 0, 0.5f};
    Color textColor{0, 0, 1, 0.5f};
    EXPECT_EQ(GlyphColor(plain, textColor), textColor);
    // A tagged glyph keeps the tag's colour and multiplies the two alphas: 0.5 * 0.5 = 0.25. An
    // untagged one takes the text's colour whole.
    EXPECT_EQ(GlyphColor(tagged, textColor), (Color{1, 0, 0, 0.25f}));
}

TEST(UIText, AMissingFontIsLoggedOnceAndMeasuresNothing) {
    Scene scene;
    LogCapture log;
    FontLibrary::Of(scene.world.world()).SetFontPath("/nonexistent/font.ttf");
    Text* text = MakeText(scene, "你好", {100, 100});
    EXPECT_EQ(text->preferredWidth(), 0);
    EXPECT_EQ(text->preferredHeight(), 0);
    // Both measurements above need the font, yet the failure may be logged only once.
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Font not readable: /nonexistent/font.ttf"), 1);
}
