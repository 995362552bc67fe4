/*
 * Finds a picture's pixel size, and an SVG's slice border, without decoding or drawing the image.
 * ReadPictureSize picks the parser by extension, loads the first 64 bytes of a PNG or the whole of
 * an SVG, and turns a missing result into an error text. Both SVG parsers cut out the root tag
 * first, then look up attributes in it and convert their text to numbers. Sizes pass through
 * Checked before they are returned. Nothing is kept between calls, and the string views point into
 * the caller's bytes.
 */
#include "engine/asset/picture_size.h"

#include "engine/asset/file_bytes.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Larger sizes are taken for corruption rather than art.
constexpr int kMaxSide = 1 << 15;

// Reads b[at] to b[at + 3] unchecked, so the caller must test the length first. The unsigned char
// casts stop bytes above 0x7f from sign-extending into the higher bits. Bytes 00 00 01 00 give
// 256.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

// The test is written as a negated "in range" so that NaN, which fails every comparison, is
// refused too. The range check comes before lround, so the conversion to int cannot overflow.
std::optional<PixelSize> Checked(double width, double height) {
    if (!(width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide)) return std::nullopt;
    return PixelSize{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The value of attribute `name` inside the tag text, or nullopt.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    // Steps over whole name="value" pairs instead of searching for the name, so "width" matches
    // neither "data-width" nor text inside another attribute's value.
    size_t i = 0;
    while (i < tag.size()) {
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=') ++i;
        std::string_view attr = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') {
            ++i;
            continue;
        }
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        // An unquoted value ends the whole lookup, because there is no quote to show where the
        // next attribute starts.
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        char quote = tag[i++];
        size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        if (attr == name) return tag.substr(i, end - i);
        i = end + 1;
    }
    return std::nullopt;
}

/// A length in pixels: a number, optionally followed by "px". Other units are not pixels.
std::optional<double> PixelLength(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc()) return std::nullopt;
    // What from_chars left unread is the unit: "12.5px" leaves "px" and gives 12.5, while "100%"
    // leaves "%" and is refused, which sends ParseSvgSize on to the viewBox.
    std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

/// Numbers separated by spaces or commas; nullopt when anything else is in between.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    // Empty text gives an empty list rather than nullopt, so callers check the count themselves.
    std::vector<double> numbers;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (IsSpace(*p) || *p == ',') {
            ++p;
            continue;
        }
        double value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc()) return std::nullopt;
        numbers.push_back(value);
        p = next;
    }
    return numbers;
}

// The four numbers are min-x, min-y, width and height; the origin does not affect the size. "0 0
// 64 32" gives 64 by 32.
std::optional<PixelSize> ViewBoxSize(std::string_view viewBox) {
    std::optional<std::vector<double>> numbers = Numbers(viewBox);
    if (!numbers || numbers->size() != 4) return std::nullopt;
    return Checked((*numbers)[2], (*numbers)[3]);
}

/// The attribute text of the document's <svg> element, or nullopt.
std::optional<std::string_view> SvgRootTag(std::string_view document) {
    size_t start = 0;
    while ((start = document.find("<svg", start)) != std::string_view::npos) {
        size_t after = start + 4;
        // The character after "<svg" must end the name, so a longer element name starting with it
        // is passed over.
        if (after < document.size() && (IsSpace(document[after]) || document[after] == '>')) break;
        start = after;
    }
    if (start == std::string_view::npos) return std::nullopt;
    // Attribute values may hold '>' only inside quotes; find the closing bracket outside them.
    size_t end = start + 4;
    // Holds the quote character that is open, or 0 outside quotes; the other kind of quote inside
    // a value is plain text.
    char quote = 0;
    for (; end < document.size(); ++end) {
        char c = document[end];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (end >= document.size()) return std::nullopt;
    return document.substr(start + 4, end - start - 4);
}

} // namespace

// The 24 bytes are 8 of signature, 4 of chunk length, 4 of type and 4 each for width and height,
// so both reads stay inside the checked size.
std::optional<PixelSize> ParsePngSize(std::string_view bytes) {
    // Signature, then the first chunk must be IHDR: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kPngSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    return Checked(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

std::optional<PixelSize> ParseSvgSize(std::string_view document) {
    std::optional<std::string_view> tag = SvgRootTag(document);
    if (!tag) return std::nullopt;
    auto width = Attribute(*tag, "width");
    auto height = Attribute(*tag, "height");
    if (width && height) {
        auto w = PixelLength(*width);
        auto h = PixelLength(*height);
        // Once both lengths parse, their check is final: a width of 0 gives nullopt even when a
        // viewBox is present.
        if (w && h) return Checked(*w, *h);
    }
    if (auto viewBox = Attribute(*tag, "viewBox")) return ViewBoxSize(*viewBox);
    return std::nullopt;
}

std::optional<SpriteBorder> ParseSvgBorder(std::string_view document) {
    std::optional<std::string_view> tag = SvgRootTag(document);
    std::optional<std::string_view> value = tag ? Attribute(*tag, "data-border") : std::nullopt;
    if (!value) return std::nullopt;
    std::optional<std::vector<double>> numbers = Numbers(*value);
    if (!numbers || numbers->size() != 4) return std::nullopt;
    for (double n : *numbers) {
        // Zero is allowed here, unlike in Checked, since an edge may have no border.
        if (!(n >= 0 && n <= kMaxSide)) return std::nullopt;
    }
    const auto& n = *numbers;
    return SpriteBorder{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                        static_cast<float>(n[3])};
}

std::optional<PixelSize> ReadPictureSize(const std::filesystem::path& path, std::string& error, SpriteBorder* border) {
    bool svg = path.extension() == ".svg";
    std::optional<std::string> bytes = svg ? ReadFileBytes(path) : ReadFileRange(path, 0, 64);
    if (!bytes) {
        error = "cannot open the file";
        return std::nullopt;
    }
    auto size = svg ? ParseSvgSize(*bytes) : ParsePngSize(*bytes);
    if (!size) error = svg ? "no usable width/height or viewBox on the svg element" : "not a PNG file";
    // An SVG that was measured but has no valid border overwrites *border with zeros; a PNG or a
    // failed read leaves it untouched.
    if (size && svg && border) *border = ParseSvgBorder(*bytes).value_or(SpriteBorder{});
    return size;
}

} // namespace Engine
