/*
 * Scans the text once from left to right, switching styles at known tags and copying everything
 * else into runs. Each tag changes a StyleStack, and each stretch of plain text takes the style
 * that the stack gives at that moment. Colours, sizes, bold and italic are tracked apart, so tags
 * of different kinds may close in any order.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/html_color.h"

#include <charconv>

namespace Engine {

namespace {

/// The style stack: each opened colour or size tag pushes its value (nothing when the value was
/// bad), so closing tags pair with their openers.
struct StyleStack {
    std::vector<std::optional<Color>> colors;
    std::vector<std::optional<int>> sizes;
    int bold = 0;
    int italic = 0;

    // The innermost valid value wins. With red outside and a bad colour inside, the inner text
    // stays red, and the inner closing tag removes only the empty entry.
    TextStyle Current() const {
        TextStyle style;
        for (const auto& c : colors) {
            if (c) style.color = c;
        }
        for (const auto& s : sizes) {
            if (s) style.size = s;
        }
        style.bold = bold > 0;
        style.italic = italic > 0;
        return style;
    }
};

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> ParseSize(std::string_view value) {
    int n = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a positive number that fits an int: "12px", "0" and an empty value
    // all fail.
    if (error != std::errc() || end != value.data() + value.size() || n <= 0) return std::nullopt;
    return n;
}

/// Applies the tag between the angle brackets; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, StyleStack& stack) {
    // Closing a tag that was not opened returns false, so the caller keeps it as text.
    auto pop = [](auto& list) {
        if (list.empty()) return false;
        list.pop_back();
        return true;
    };
    auto closeCount = [](int& count) {
        if (count == 0) return false;
        --count;
        return true;
    };
    // Names match exactly, so "<B>" or "<b >" is not a tag.
    if (tag == "b") {
        ++stack.bold;
        return true;
    }
    if (tag == "/b") return closeCount(stack.bold);
    if (tag == "i") {
        ++stack.italic;
        return true;
    }
    if (tag == "/i") return closeCount(stack.italic);
    if (tag == "/color") return pop(stack.colors);
    if (tag == "/size") return pop(stack.sizes);
    if (tag.starts_with("color=")) {
        stack.colors.push_back(ParseHtmlColor(Unquote(tag.substr(6))));
        return true;
    }
    if (tag.starts_with("size=")) {
        stack.sizes.push_back(ParseSize(Unquote(tag.substr(5))));
        return true;
    }
    return false;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    StyleStack stack;
    auto append = [&](std::string_view part) {
        if (part.empty()) return;
        TextStyle style = stack.Current();
        // Joins text whose style did not change: "a<b></b>c" gives the single run "ac".
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text += part;
        } else {
            runs.push_back({std::string(part), style});
        }
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('<', pos);
        if (open == std::string_view::npos) {
            append(text.substr(pos));
            break;
        }
        append(text.substr(pos, open - pos));
        size_t close = text.find('>', open + 1);
        // A '<' inside the candidate starts the next candidate: "a<<b>" keeps "a<".
        size_t nextOpen = text.find('<', open + 1);
        // Only the '<' is kept as text and the scan resumes right after it. In "1 < 2 <b>x" the
        // first bracket is text and the bold tag still works.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            append(text.substr(open, 1));
            pos = open + 1;
            continue;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        // A rejected tag is copied with both its brackets.
        if (!ApplyTag(tag, stack)) append(text.substr(open, close - open + 1));
        pos = close + 1;
    }
    return runs;
}

} // namespace Engine
