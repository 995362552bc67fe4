#pragma once

#include "engine/render/sdl/sdl_handles.h"

#include <filesystem>
#include <string>

namespace Engine {

/// Reads a picture file into a 32-bit ARGB surface (the format SDL renderers draw fastest). An SVG is rasterised to `width`×`height`
/// pixels; a PNG keeps its own size. Empty, with the reason in `error`, on failure.
SurfacePtr RasterisePicture(const std::filesystem::path& path, int width, int height, std::string& error);

/// The surface's shape in plain white: every pixel keeps its alpha, its colour becomes white.
void MakeSilhouette(SDL_Surface& surface);

/// A soft round white dot of `size`×`size` pixels: full alpha in the middle, fading to none at
/// the edge.
SurfacePtr MakeDot(int size);

} // namespace Engine
