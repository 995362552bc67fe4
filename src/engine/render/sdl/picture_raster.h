#pragma once

#include "engine/render/sdl/sdl_handles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// Reads a picture file into a 32-bit ARGB surface (the format SDL renderers draw fastest). An SVG is rasterised to
/// `width`×`height` pixels; a PNG keeps its own size. Empty, with the reason in `error`, on failure.
SurfacePtr RasterisePicture(const std::filesystem::path& path, int width, int height, std::string& error);

/// Part of an SVG document rasterised on its own: `region` (in pixels) of the picture as it
/// would be rasterised whole at `width`×`height`, into a surface of the region's size. Regions
/// cut side by side meet without a seam. Empty, with the reason in `error`, when the document
/// has no <svg> root or cannot be drawn.
SurfacePtr RasteriseSvgRegion(const std::string& svg, int width, int height, const SDL_Rect& region,
                              std::string& error);

/// The surface's shape in plain white: every pixel keeps its alpha, its colour becomes white.
void MakeSilhouette(SDL_Surface& surface);

/// `source` of a 32-bit surface resampled (bilinear) to exactly `width`×`height`, mirrored left
/// to right when asked. Empty when SDL cannot make it.
SurfacePtr ResampleSurface(SDL_Surface& from, const SDL_Rect& source, int width, int height, bool mirrored);

/// Every pixel fully opaque: such a picture can be drawn without blending.
bool IsOpaque(SDL_Surface& surface);

/// The alpha of a soft dot filling `width`×`height` pixels, row by row: full in the middle,
/// fading to none at the edge.
std::vector<uint8_t> MakeDotMask(int width, int height);

/// A soft round white dot of `size`×`size` pixels, its alpha MakeDotMask's.
SurfacePtr MakeDot(int size);

} // namespace Engine
