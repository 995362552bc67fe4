#pragma once

#include "engine/asset/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/sdl/sdl_handles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Engine {

/// The GPU copies of pictures, owned by one SDL renderer. An SVG is rasterised at the scale it
/// is drawn at, rounded up to a step of √2 (a picture drawn at most 7 % larger than a step keeps
/// that step), so it stays sharp at any window size without being redrawn every frame; a PNG is
/// loaded once at its own size. A copy goes when its picture asset is dropped or after it has
/// gone unused for kIdleFrames.
///
/// An SVG that would rasterise to more than kTiledPixels (an arena's backdrops, several
/// screens large) can instead be drawn in tiles of kTileSide, each rasterised when it first
/// comes into view and dropped kTileIdleFrames after it was last drawn: only what is on the
/// screen, and near it, is held. A cache that keeps pixels (for a renderer that blits) makes
/// its tiles at exactly the drawn scale, so that they are blitted as they are.
class TextureCache {
public:
    static constexpr int64_t kIdleFrames = 600;
    static constexpr int64_t kTiledPixels = int64_t{1} << 20;
    static constexpr int kTileSide = 256;
    static constexpr int64_t kTileIdleFrames = 20;
    /// Largest side of a rasterised picture, pixels.
    static constexpr int kMaxSide = 4096;
    /// Resampled copies go sooner: they follow the drawn size, which tweens and zooms change.
    static constexpr int64_t kResampledIdleFrames = 60;
    /// Resampled copies (and requests waiting for one) per picture copy; more are drawn scaled.
    static constexpr size_t kMaxResampled = 32;

    /// What a blitting renderer draws: `source` (pixels of the copy Get gives) at exactly
    /// `width`×`height` output pixels, mirrored left to right when asked, then turned clockwise
    /// on the screen by `turn` half degrees.
    struct BlitRequest {
        SDL_Rect source;
        int width;
        int height;
        bool mirrored;
        int turn = 0;
    };
    struct Blit {
        /// Turned copies are the size of the turned picture's bounding box, centred on it.
        SDL_Texture* texture;
        /// No transparent pixel: it may be drawn without blending.
        bool opaque;
    };

    /// `keepPixels` keeps each rasterised picture in memory so that GetResampled can resample
    /// it; only renderers that blit need that.
    explicit TextureCache(SDL_Renderer* renderer, bool keepPixels = false)
        : m_Renderer(renderer), m_KeepPixels(keepPixels) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The scale step an SVG drawn at `pixelsPerTexel` output pixels per picture pixel is
    /// rasterised at: the smallest power of √2 at or above it, from 1/16 to 4.
    static float RasterScale(float pixelsPerTexel);

    SDL_Renderer* renderer() const { return m_Renderer; }

    /// The texture to draw `picture` with; nullptr when the file cannot be read (logged once).
    SDL_Texture* Get(const std::shared_ptr<Texture>& picture, DrawFill fill, float pixelsPerTexel);
    /// A copy resampled once to the request, so that drawing it is a plain 1:1 blit (SDL's
    /// software renderer blits several times faster than it scales or flips). Nothing, so draw
    /// Get's copy scaled, until the same request comes in a later frame than the first (sizes
    /// that change every frame never pay for a resample), without kept pixels, beyond kMaxSide
    /// or kMaxResampled, or when the picture cannot be read.
    std::optional<Blit> GetResampled(const std::shared_ptr<Texture>& picture, DrawFill fill, float pixelsPerTexel,
                                     const BlitRequest& request);
    /// How a picture is cut when it is drawn in tiles: its raster size at the drawn scale and
    /// the tiles across and down.
    struct TileGrid {
        int width = 0;
        int height = 0;
        int columns = 0;
        int rows = 0;
    };
    /// The grid `picture` is drawn in at `pixelsPerTexel`; nothing for a picture drawn whole.
    std::optional<TileGrid> Tiles(const std::shared_ptr<Texture>& picture, float pixelsPerTexel);
    struct Tile {
        SDL_Texture* texture;
        /// The raster pixels the texture holds: its tile and a pixel of each neighbour, so that
        /// filtering across a tile's edge reads what the whole picture would.
        SDL_Rect covers;
    };
    /// A tile of a picture that Tiles cuts, made now if it is not held; nothing when it cannot
    /// be made (logged once).
    std::optional<Tile> GetTile(const std::shared_ptr<Texture>& picture, float pixelsPerTexel, int column, int row);
    /// Tiles held now.
    size_t tiles() const;

    /// The built-in soft dot for particles without a sprite.
    SDL_Texture* Dot();
    /// Once a frame: forgets copies of dropped pictures and copies left unused too long.
    void EndFrame();
    /// Pictures held now: each picture and scale counts once (its white shape included), a
    /// tiled one while it holds tiles.
    size_t size() const;
    /// Resampled copies held now.
    size_t resampled() const;

private:
    struct ResampleKey {
        int x, y, w, h;
        int width, height;
        bool mirrored;
        int turn;
        bool silhouette;
        auto operator<=>(const ResampleKey&) const = default;
    };
    struct Resampled {
        TexturePtr texture; // empty while the request waits for a second frame
        bool opaque = false;
        bool failed = false; // SDL could not make it: draw scaled, do not try again
        int64_t firstAsked = 0;
        int64_t lastUsed = 0;
    };
    struct TileCopy {
        TexturePtr texture;
        SDL_Rect covers{};
        int64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<Texture> picture;
        bool tiled = false;
        std::string svg; // the document, read for the first tile
        std::map<std::pair<int, int>, TileCopy> tiles;
        TexturePtr colour;
        TexturePtr silhouette;
        SurfacePtr colourPixels; // kept only for resampling
        SurfacePtr silhouettePixels;
        std::map<ResampleKey, Resampled> resampled;
        int width = 0; // rasterised size
        int height = 0;
        int64_t lastUsed = 0;
        bool failed = false;
    };
    using Key = std::pair<const Texture*, int>;

    /// The entry for `picture` at the step `pixelsPerTexel` asks for, its size worked out.
    Entry& Find(const std::shared_ptr<Texture>& picture, float pixelsPerTexel, bool exact = false);
    /// The entry whose tiles `picture` is drawn in at `pixelsPerTexel`.
    Entry& FindTiled(const std::shared_ptr<Texture>& picture, float pixelsPerTexel) {
        return Find(picture, pixelsPerTexel, m_KeepPixels);
    }
    /// The same with its colour copy made; nullptr when the picture cannot be read.
    Entry* Prepare(const std::shared_ptr<Texture>& picture, float pixelsPerTexel);
    /// Makes the silhouette copy on first use; false when it cannot be made.
    bool PrepareSilhouette(const Texture& picture, Entry& entry);
    SurfacePtr Rasterise(const Texture& picture, int width, int height, bool silhouette);
    TexturePtr Upload(const Texture& picture, SDL_Surface& pixels);
    /// `upright` drawn turned by `turn` half degrees into a texture of its own.
    TexturePtr Turn(SDL_Texture* upright, int width, int height, int turn);
    void Report(const Texture& picture, const std::string& error);

    SDL_Renderer* m_Renderer;
    bool m_KeepPixels;
    std::map<Key, Entry> m_Entries;
    std::set<std::string> m_Reported; // keys whose failure was logged
    TexturePtr m_Dot;
    int64_t m_Frame = 0;
};

} // namespace Engine
