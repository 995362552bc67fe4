#pragma once

#include "engine/render/sdl/texture_cache.h"
#include "engine/ui/texture_source.h"

namespace Engine {

/// Hands the UI the scene renderer's copies of pictures, so a picture shown by sprites and UI
/// alike is loaded once and released with its asset. The cache must outlive it.
class CachedTextureSource final : public TextureSource {
public:
    explicit CachedTextureSource(TextureCache& cache) : m_Cache(cache) {}

    /// Output pixels one picture pixel covers: the canvas's scale (view height ÷ 720), so SVG
    /// pictures are rasterised sharp for the window's size. 1 until set.
    void SetPixelsPerTexel(float pixelsPerTexel) { m_PixelsPerTexel = pixelsPerTexel; }

    SDL_Texture* Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& picture) override;

private:
    TextureCache& m_Cache;
    float m_PixelsPerTexel = 1;
    bool m_WarnedRenderer = false;
};

} // namespace Engine
