#pragma once

#include "engine/asset/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl/sdl_handles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Engine {

/// The GPU copies of pictures, owned by one SDL renderer. An SVG is rasterised at the scale it
/// is drawn at, rounded up to a step of √2, so it stays sharp at any window size without being
/// redrawn every frame; a PNG is loaded once at its own size. A copy goes when its picture
/// asset is dropped or after it has gone unused for kIdleFrames.
class TextureCache {
public:
    static constexpr int64_t kIdleFrames = 600;
    /// Largest side of a rasterised picture, pixels.
    static constexpr int kMaxSide = 4096;

    explicit TextureCache(SDL_Renderer* renderer) : m_Renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The scale step an SVG drawn at `pixelsPerTexel` output pixels per picture pixel is
    /// rasterised at: the smallest power of √2 at or above it, from 1/16 to 4.
    static float RasterScale(float pixelsPerTexel);

    SDL_Renderer* renderer() const { return m_Renderer; }

    /// The texture to draw `picture` with; nullptr when the file cannot be read (logged once).
    SDL_Texture* Get(const std::shared_ptr<Texture>& picture, DrawFill fill, float pixelsPerTexel);
    /// The built-in soft dot for particles without a sprite.
    SDL_Texture* Dot();
    /// Once a frame: forgets copies of dropped pictures and copies left unused too long.
    void EndFrame();
    /// GPU copies held now (each picture and scale counts once, its white shape included).
    size_t size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> picture;
        TexturePtr colour;
        TexturePtr silhouette;
        int width = 0;  // rasterised size
        int height = 0;
        int64_t lastUsed = 0;
        bool failed = false;
    };
    using Key = std::pair<const Texture*, int>;

    TexturePtr Upload(const Texture& picture, int width, int height, bool silhouette);

    SDL_Renderer* m_Renderer;
    std::map<Key, Entry> m_Entries;
    std::set<std::string> m_Reported;  // keys whose failure was logged
    TexturePtr m_Dot;
    int64_t m_Frame = 0;
};

} // namespace Engine
