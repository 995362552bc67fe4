#include "engine/render/sdl/texture_cache.h"

#include "engine/core/log.h"
#include "engine/render/sdl/picture_raster.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Engine {
namespace {

constexpr int kMinStep = -8;  // (√2)^-8 = 1/16
constexpr int kMaxStep = 4;   // (√2)^4 = 4
constexpr int kDotSize = 64;

bool IsSvg(const Texture& picture) { return std::filesystem::path(picture.path()).extension() == ".svg"; }

int ScaleStep(float pixelsPerTexel) {
    if (!(pixelsPerTexel > 0)) return 0;
    // The small allowance keeps an exact step (1, 2...) on that step despite rounding.
    auto step = static_cast<int>(std::ceil(2.0f * std::log2(pixelsPerTexel) - 1e-4f));
    return std::clamp(step, kMinStep, kMaxStep);
}

float StepScale(int step) { return std::pow(2.0f, static_cast<float>(step) * 0.5f); }

} // namespace

float TextureCache::RasterScale(float pixelsPerTexel) { return StepScale(ScaleStep(pixelsPerTexel)); }

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& picture, DrawFill fill, float pixelsPerTexel) {
    if (!picture) return nullptr;
    const bool svg = IsSvg(*picture);
    const int step = svg ? ScaleStep(pixelsPerTexel) : 0;
    Entry& entry = m_Entries[{picture.get(), step}];
    // Another picture may have been made at the address of a dropped one.
    if (entry.picture.lock() != picture) {
        entry = Entry{};
        entry.picture = picture;
    }
    entry.lastUsed = m_Frame;
    if (entry.failed) return nullptr;
    if (!entry.colour) {
        float scale = svg ? StepScale(step) : 1.0f;
        float longest = static_cast<float>(std::max(picture->width(), picture->height())) * scale;
        if (longest > kMaxSide) scale *= kMaxSide / longest;
        entry.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->width()) * scale)));
        entry.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture->height()) * scale)));
        entry.colour = Upload(*picture, entry.width, entry.height, false);
        if (!entry.colour) {
            entry.failed = true;
            return nullptr;
        }
    }
    if (fill != DrawFill::Silhouette) return entry.colour.get();
    if (!entry.silhouette) entry.silhouette = Upload(*picture, entry.width, entry.height, true);
    return entry.silhouette ? entry.silhouette.get() : entry.colour.get();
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

void TextureCache::EndFrame() {
    std::erase_if(m_Entries, [this](const auto& item) {
        const Entry& entry = item.second;
        return entry.picture.expired() || m_Frame - entry.lastUsed > kIdleFrames;
    });
    ++m_Frame;
}

TexturePtr TextureCache::Upload(const Texture& picture, int width, int height, bool silhouette) {
    std::string error;
    SurfacePtr surface = RasterisePicture(picture.path(), width, height, error);
    TexturePtr texture;
    if (surface) {
        if (silhouette) MakeSilhouette(*surface);
        texture.reset(SDL_CreateTextureFromSurface(m_Renderer, surface.get()));
        if (!texture) error = SDL_GetError();
    }
    if (!texture) {
        if (m_Reported.insert(picture.key()).second) {
            Log::Error("Cannot draw picture " + picture.key() + " (" + picture.path() + "): " + error);
        }
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace Engine
