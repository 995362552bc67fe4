/*
 * Turns pictures into SDL textures at the scale they are drawn and keeps them between frames. A
 * request is mapped by picture and scale to an entry, whose pixel size is settled when it is made;
 * its textures follow on first demand: whole, as a silhouette, resampled to an exact size, or in
 * tiles for large SVGs. Failed whole pictures and tiles are remembered there, so they are not
 * retried every frame. Lookups stamp entries with the frame counter, and EndFrame, due once after
 * each frame's drawing, drops what has gone idle and advances the counter.
 */
#include "engine/render/sdl/texture_cache.h"

#include "engine/core/log.h"
#include "engine/render/sdl/picture_raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

constexpr int kMinStep = -8; // (√2)^-8 = 1/16
constexpr int kMaxStep = 4;  // (√2)^4 = 4
constexpr int kDotSize = 64;
// Exact keys reach at most 2^20 above this base (1024 * 1024), so they neither overflow an int nor
// meet the steps.
constexpr int kExactKeys = 1 << 24;

// The match is case-sensitive. Whatever is not ".svg" gets a single entry at its own size and is
// never tiled.
bool IsSvg(const Texture& picture) { return std::filesystem::path(picture.path()).extension() == ".svg"; }

bool ReadWholeFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Steps are half powers of two, rounded up: 1.05 gives ceil(0.14 - 0.2) = step 0, while 1.5 gives
// ceil(1.17 - 0.2) = step 1, a scale of 1.41.
int ScaleStep(float pixelsPerTexel) {
    // Written as a negation so that NaN is caught along with zero and negatives, none of which has
    // a usable logarithm.
    if (!(pixelsPerTexel > 0)) return 0;
    // A picture drawn a little larger than a step keeps it (at most 7 %, too little to see):
    // a window just above the pictures' own size would otherwise rasterise them at twice the
    // pixels.
    auto step = static_cast<int>(std::ceil(2.0f * std::log2(pixelsPerTexel) - 0.2f));
    return std::clamp(step, kMinStep, kMaxStep);
}

float StepScale(int step) { return std::pow(2.0f, static_cast<float>(step) * 0.5f); }

} // namespace

// The scale before Find caps the longest side, so a very large picture may be rasterised smaller
// than this says.
float TextureCache::RasterScale(float pixelsPerTexel) { return StepScale(ScaleStep(pixelsPerTexel)); }

// Makes the entry if needed, but only settles its size; nothing is rasterised here. `picture` must
// not be null. Bitmaps ignore both the scale and `exact`.
TextureCache::Entry& TextureCache::Find(const std::shared_ptr<Texture>& picture, float pixelsPerTexel, bool exact) {
    const bool svg = IsSvg(*picture);
    exact = exact && svg && pixelsPerTexel > 0;
    // Exact scales are kept to a 1024th, in keys of their own above the steps.
    const int key = exact ? kExactKeys + static_cast<int>(std::lround(std::min(pixelsPerTexel, 1024.0f) * 1024))
                    : svg ? ScaleStep(pixelsPerTexel)
                          : 0;
    // A new entry holds an empty weak pointer, so it fails the test below just as a stale one
    // does, and both are set up there.
    Entry& entry = m_Entries[{picture.get(), key}];
    // Another picture may have been made at the address of a dropped one.
    if (entry.picture.lock() != picture) {
        entry = Entry{};
        entry.picture = picture;
        // The scale comes from the key, not the argument, so the size doesn't depend on which
        // request came first: an exact 1.3 becomes 1331 / 1024.
        float scale = exact ? static_cast<float>(key - kExactKeys) / 1024 : svg ? StepScale(key) : 1.0f;
        float longest = static_cast<float>(std::max(picture->width(), picture->height())) * scale;
        // Both sides shrink by the same factor, which keeps the picture's proportions.
        if (longest > kMaxSide) scale *= kMaxSide / longest;
        entry.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->width()) * scale)));
        entry.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->height()) * scale)));
        // Multiplied in 64 bits, since the product of two large sides may not fit an int.
        entry.tiled = svg && int64_t{entry.width} * entry.height > kTiledPixels;
    }
    entry.lastUsed = m_Frame;
    return entry;
}

TextureCache::Entry* TextureCache::Prepare(const std::shared_ptr<Texture>& picture, float pixelsPerTexel) {
    if (!picture) return nullptr;
    Entry& entry = Find(picture, pixelsPerTexel);
    if (entry.failed) return nullptr;
    if (!entry.colour) {
        SurfacePtr pixels = Rasterise(*picture, entry.width, entry.height, false);
        if (pixels) entry.colour = Upload(*picture, *pixels);
        if (!entry.colour) {
            // Holds for as long as the entry lives: later calls return at once instead of
            // rasterising again.
            entry.failed = true;
            return nullptr;
        }
        if (m_KeepPixels) entry.colourPixels = std::move(pixels);
    }
    return &entry;
}

// `entry` must already have its size from Find. Failure leaves entry.failed alone, so the picture
// can still be drawn in colour.
bool TextureCache::PrepareSilhouette(const Texture& picture, Entry& entry) {
    if (entry.silhouette) return true;
    SurfacePtr pixels = Rasterise(picture, entry.width, entry.height, true);
    if (pixels) entry.silhouette = Upload(picture, *pixels);
    if (entry.silhouette && m_KeepPixels) entry.silhouettePixels = std::move(pixels);
    return entry.silhouette != nullptr;
}

// Falls back to the coloured texture when the silhouette cannot be made; nullptr means there is
// nothing to draw.
SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& picture, DrawFill fill, float pixelsPerTexel) {
    Entry* entry = Prepare(picture, pixelsPerTexel);
    if (!entry) return nullptr;
    if (fill != DrawFill::Silhouette) return entry->colour.get();
    return PrepareSilhouette(*picture, *entry) ? entry->silhouette.get() : entry->colour.get();
}

// A copy is made only when the same request comes back in a later frame. Asked in frame 10, it is
// just noted; asked again in frame 11, it is built. A picture that changes size every frame
// therefore never pays for copies used once. On nullopt the caller has to draw some other way.
std::optional<TextureCache::Blit> TextureCache::GetResampled(const std::shared_ptr<Texture>& picture, DrawFill fill,
                                                             float pixelsPerTexel, const BlitRequest& request) {
    if (!m_KeepPixels || request.width <= 0 || request.height <= 0 || request.width > kMaxSide ||
        request.height > kMaxSide) {
        return std::nullopt;
    }
    Entry* entry = Prepare(picture, pixelsPerTexel);
    const bool silhouette = fill == DrawFill::Silhouette;
    if (!entry || (silhouette && !PrepareSilhouette(*picture, *entry))) return std::nullopt;
    const SDL_Rect& source = request.source;
    const ResampleKey key{source.x,       source.y,         source.w,     source.h,  request.width,
                          request.height, request.mirrored, request.turn, silhouette};
    auto it = entry->resampled.find(key);
    if (it == entry->resampled.end()) {
        // When the entry is full, new requests are not even noted until EndFrame makes room.
        if (entry->resampled.size() < kMaxResampled)
            entry->resampled.emplace(key, Resampled{nullptr, false, false, m_Frame, m_Frame});
        return std::nullopt;
    }
    Resampled& copy = it->second;
    copy.lastUsed = m_Frame;
    if (!copy.texture) {
        // Repeats within the first frame don't count, as one picture may be drawn many times in
        // it.
        if (copy.failed || copy.firstAsked == m_Frame) return std::nullopt;
        // Set before the work so that each early return below leaves the copy marked as failed;
        // cleared once the texture exists.
        copy.failed = true;
        SDL_Surface* pixels = silhouette ? entry->silhouettePixels.get() : entry->colourPixels.get();
        SurfacePtr resampled = ResampleSurface(*pixels, source, request.width, request.height, request.mirrored);
        if (!resampled) return std::nullopt;
        // A turned copy has clear corners around it, so it is never reported as opaque.
        copy.opaque = request.turn == 0 && IsOpaque(*resampled);
        copy.texture = Upload(*picture, *resampled);
        if (copy.texture && request.turn != 0)
            copy.texture = Turn(copy.texture.get(), request.width, request.height, request.turn);
        if (!copy.texture) return std::nullopt;
        copy.failed = false;
    }
    return Blit{copy.texture.get(), copy.opaque};
}

std::optional<TextureCache::TileGrid> TextureCache::Tiles(const std::shared_ptr<Texture>& picture,
                                                          float pixelsPerTexel) {
    if (!picture || !IsSvg(*picture)) return std::nullopt;
    // Whether a picture is tiled goes by its size at the step, so small pictures never make
    // entries at exact scales.
    if (!Find(picture, pixelsPerTexel).tiled) return std::nullopt;
    const Entry& entry = FindTiled(picture, pixelsPerTexel);
    if (!entry.tiled || entry.failed) return std::nullopt;
    // Rounded up: a width of kTileSide + 1 gives two columns, the last one pixel wide.
    return TileGrid{entry.width, entry.height, (entry.width + kTileSide - 1) / kTileSide,
                    (entry.height + kTileSide - 1) / kTileSide};
}

std::optional<TextureCache::Tile> TextureCache::GetTile(const std::shared_ptr<Texture>& picture, float pixelsPerTexel,
                                                        int column, int row) {
    if (!picture) return std::nullopt;
    Entry& entry = FindTiled(picture, pixelsPerTexel);
    if (!entry.tiled || entry.failed) return std::nullopt;
    const int x0 = column * kTileSide, y0 = row * kTileSide;
    const int x1 = std::min(x0 + kTileSide, entry.width), y1 = std::min(y0 + kTileSide, entry.height);
    // Checked before the map is touched, so places outside the grid leave no empty tiles behind.
    if (column < 0 || row < 0 || x0 >= x1 || y0 >= y1) return std::nullopt;
    TileCopy& tile = entry.tiles[{column, row}];
    tile.lastUsed = m_Frame;
    if (!tile.texture) {
        // Each tile carries one extra pixel from its neighbours, except at the picture's edge.
        // Linear filtering then finds the right colours at the joins instead of showing seams. An
        // inner tile is thus kTileSide + 2 pixels wide.
        const int left = std::max(x0 - 1, 0), top = std::max(y0 - 1, 0);
        tile.covers = {left, top, std::min(x1 + 1, entry.width) - left, std::min(y1 + 1, entry.height) - top};
        std::string error;
        // The SVG text stays in the entry, so further tiles don't read the file again.
        if (entry.svg.empty() && !ReadWholeFile(picture->path(), entry.svg, error)) {
            Report(*picture, error);
            entry.failed = true;
            return std::nullopt;
        }
        SurfacePtr pixels = RasteriseSvgRegion(entry.svg, entry.width, entry.height, tile.covers, error);
        if (pixels) tile.texture = Upload(*picture, *pixels);
        if (!tile.texture) {
            if (!pixels) Report(*picture, error);
            // One bad tile gives up the whole entry. Clearing the map destroys `tile` as well, so
            // nothing may use it afterwards.
            entry.failed = true;
            entry.tiles.clear();
            return std::nullopt;
        }
    }
    return Tile{tile.texture.get(), tile.covers};
}

// Entries that were only sized, as Tiles does to test a picture, are not counted.
size_t TextureCache::size() const {
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& item) {
        return item.second.colour || !item.second.tiles.empty();
    }));
}

size_t TextureCache::tiles() const {
    size_t count = 0;
    for (const auto& [key, entry] : m_Entries) count += entry.tiles.size();
    return count;
}

size_t TextureCache::resampled() const {
    size_t count = 0;
    for (const auto& [key, entry] : m_Entries) {
        // Requests still waiting for their copy, or whose copy failed, add nothing.
        for (const auto& [request, copy] : entry.resampled) count += copy.texture != nullptr;
    }
    return count;
}

SDL_Texture* TextureCache::Dot() {
    if (!m_Dot) {
        SurfacePtr dot = MakeDot(kDotSize);
        if (dot) m_Dot.reset(SDL_CreateTextureFromSurface(m_Renderer, dot.get()));
        if (m_Dot) {
            SDL_SetTextureBlendMode(m_Dot.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(m_Dot.get(), SDL_ScaleModeLinear);
        }
    }
    return m_Dot.get();
}

// Textures handed out earlier may be destroyed here, so their pointers must not be kept past this
// call.
void TextureCache::EndFrame() {
    std::erase_if(m_Entries, [this](const auto& item) {
        const Entry& entry = item.second;
        return entry.picture.expired() || m_Frame - entry.lastUsed > kIdleFrames;
    });
    // A request not repeated in the next frame is forgotten, so one-off sizes never pile up.
    for (auto& [key, entry] : m_Entries) {
        std::erase_if(entry.tiles,
                      [this](const auto& item) { return m_Frame - item.second.lastUsed > kTileIdleFrames; });
        std::erase_if(entry.resampled, [this](const auto& item) {
            const Resampled& copy = item.second;
            // Without a texture, a request noted in frame 10 survives that frame's end (10 < 10 is
            // false) and goes at the end of frame 11 unless asked again.
            return copy.texture ? m_Frame - copy.lastUsed > kResampledIdleFrames : copy.lastUsed < m_Frame;
        });
    }
    // Advanced last, so the ages above are measured against the frame just drawn.
    ++m_Frame;
}

SurfacePtr TextureCache::Rasterise(const Texture& picture, int width, int height, bool silhouette) {
    std::string error;
    SurfacePtr surface = RasterisePicture(picture.path(), width, height, error);
    if (!surface) {
        Report(picture, error);
        return nullptr;
    }
    if (silhouette) MakeSilhouette(*surface);
    return surface;
}

// SDL copies the pixels into the texture, so the caller may free the surface straight afterwards.
TexturePtr TextureCache::Upload(const Texture& picture, SDL_Surface& pixels) {
    TexturePtr texture(SDL_CreateTextureFromSurface(m_Renderer, &pixels));
    if (!texture) {
        Report(picture, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// `turn` counts half degrees. The box is the smallest that holds the turned rectangle: 100 by 50
// at turn 60 (30 degrees) needs 86.6 + 25, so 112 wide, and 50 + 43.3, so 94 high.
TexturePtr TextureCache::Turn(SDL_Texture* upright, int width, int height, int turn) {
    const double radians = turn * 0.5 * M_PI / 180.0;
    const double c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // The allowance keeps a quarter turn's box exact despite rounding in cos and sin.
    const int boxWidth = static_cast<int>(std::ceil(width * c + height * s - 1e-6));
    const int boxHeight = static_cast<int>(std::ceil(width * s + height * c - 1e-6));
    TexturePtr turned(
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, boxWidth, boxHeight));
    if (!turned) return nullptr;
    // The target is put back afterwards, or the rest of the frame would be drawn into this
    // texture.
    SDL_Texture* previous = SDL_GetRenderTarget(m_Renderer);
    if (SDL_SetRenderTarget(m_Renderer, turned.get()) != 0) return nullptr;
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_Renderer);
    // Copied as they are, alpha included: blending onto the clear box would darken the edges.
    SDL_SetTextureBlendMode(upright, SDL_BLENDMODE_NONE);
    // Centred, because SDL turns about the rectangle's middle by default; in the 112 by 94 box,
    // 100 by 50 starts at (6, 22).
    const SDL_FRect into{(boxWidth - width) * 0.5f, (boxHeight - height) * 0.5f, static_cast<float>(width),
                         static_cast<float>(height)};
    SDL_RenderCopyExF(m_Renderer, upright, nullptr, &into, turn * 0.5, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderTarget(m_Renderer, previous);
    SDL_SetTextureBlendMode(turned.get(), SDL_BLENDMODE_BLEND);
    return turned;
}

void TextureCache::Report(const Texture& picture, const std::string& error) {
    // Insertion succeeds only once for a key, so a picture failing at several scales or in many
    // tiles is logged a single time.
    if (m_Reported.insert(picture.key()).second) {
        Log::Error("Cannot draw picture " + picture.key() + " (" + picture.path() + "): " + error);
    }
}

} // namespace Engine
