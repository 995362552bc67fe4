#pragma once

#include <SDL.h>

/// A software renderer drawing into a surface of a window's size: no window, no video driver.
struct Offscreen {
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    /// The pixel at output coordinates (y down).
    SDL_Color At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
