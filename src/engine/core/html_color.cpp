/*
 * Turns a colour text into four float channels by way of one packed 0xRRGGBBAA integer. A leading
 * '#' selects the hexadecimal path, and other text is looked up by name without regard to case.
 * Both paths report unknown input as nullopt, which ParseHtmlColor passes on.
 */
#include "engine/core/html_color.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace Engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// Names must be lower case, since ParseName lowers only the input. Keep the count equal to the
// rows: a spare slot would have an empty name and match an empty text.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

std::optional<uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" as 0xRRGGBBAA.
std::optional<uint32_t> ParseHex(std::string_view digits) {
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    bool shortForm = n <= 4;
    uint32_t rgba = 0;
    for (char c : digits) {
        std::optional<uint32_t> d = HexDigit(c);
        if (!d) return std::nullopt;
        // A short digit is doubled to fill its byte: "#F80" grows through 0xFF and 0xFF88 to
        // 0xFF8800, and the return adds alpha for 0xFF8800FF. The length check above keeps the
        // result within 32 bits.
        rgba = shortForm ? (rgba << 8) | (*d << 4) | *d : (rgba << 4) | *d;
    }
    bool hasAlpha = n == 4 || n == 8;
    return hasAlpha ? rgba : (rgba << 8) | 0xFF;
}

std::optional<uint32_t> ParseName(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) return named.rgba;
    }
    return std::nullopt;
}

float Channel(uint32_t rgba, int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; }

} // namespace

std::optional<Color> ParseHtmlColor(std::string_view html) {
    std::optional<uint32_t> rgba = !html.empty() && html[0] == '#' ? ParseHex(html.substr(1)) : ParseName(html);
    if (!rgba) return std::nullopt;
    return Color{Channel(*rgba, 24), Channel(*rgba, 16), Channel(*rgba, 8), Channel(*rgba, 0)};
}

} // namespace Engine
