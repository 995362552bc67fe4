#pragma once

#include "engine/asset/sprite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// Width and height from a PNG's header chunk; nullopt unless the bytes start a valid PNG.
std::optional<PixelSize> ParsePngSize(std::string_view bytes);
/// Width and height of an SVG document's root element: its width/height attributes when both
/// are plain numbers (or px), otherwise the viewBox size. Fractions round to the nearest pixel.
std::optional<PixelSize> ParseSvgSize(std::string_view document);
/// The nine-slice border an SVG records on its root element, data-border="left bottom right top"
/// in pixels, for sliced images; nullopt when it has none or the four numbers do not parse.
std::optional<SpriteBorder> ParseSvgBorder(std::string_view document);
/// Reads the file (".svg" as SVG, anything else as PNG). On failure returns nullopt and puts the
/// reason in `error`. With `border`, an SVG's recorded border goes there (PNGs carry none).
std::optional<PixelSize> ReadPictureSize(const std::filesystem::path& path, std::string& error,
                                         SpriteBorder* border = nullptr);

} // namespace Engine
