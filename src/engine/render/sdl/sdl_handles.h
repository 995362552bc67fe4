/*
 * Pairs SDL surfaces and textures with unique_ptr, so the matching SDL call frees each one when
 * its owner lets go.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

} // namespace Engine
