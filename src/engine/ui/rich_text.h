#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The look of a stretch of text; empty fields take the text component's own settings.
struct TextStyle {
    std::optional<Color> color;
    std::optional<int> size; // pixels
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

/// A stretch of UTF-8 text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

/// Splits rich text into runs. Tags: <b>…</b>, <i>…</i>, <color=#RRGGBB>…</color> (any HTML
/// colour: #RGB, #RRGGBBAA, names; quotes allowed), <size=N>…</size> with N in pixels.
/// Tags nest; an unclosed tag lasts to the end. A tag with a value that does not parse (a bad
/// colour, a size that is not a positive number) is dropped and changes nothing, its closing
/// tag included. Anything else in angle brackets, unknown tags and closing tags that close
/// nothing, stays as text.
std::vector<TextRun> ParseRichText(std::string_view text);

} // namespace Engine
