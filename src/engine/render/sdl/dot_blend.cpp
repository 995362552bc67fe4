#include "engine/render/sdl/dot_blend.h"

#include "engine/render/sdl/picture_raster.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr uint64_t kLanes = 0x00ff00ff00ff00ffull;

// a·b/255 rounded, exact for bytes.
inline uint32_t Scale(uint32_t a, uint32_t b) {
    const uint32_t product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// The four channels of a pixel, one in each 16-bit lane, so one multiply serves them all.
inline uint64_t Spread(uint32_t pixel) { return (pixel | static_cast<uint64_t>(pixel) << 24) & kLanes; }

inline uint32_t Gather(uint64_t lanes) { return static_cast<uint32_t>(lanes | lanes >> 24); }

// Each lane (at most 255·255) divided by 255, rounded.
inline uint64_t Divide255(uint64_t lanes) {
    lanes += 0x0080008000800080ull;
    return ((lanes + ((lanes >> 8) & kLanes)) >> 8) & kLanes;
}

} // namespace

bool DotBlender::CanDrawOn(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888 || surface.format->format == SDL_PIXELFORMAT_RGB888;
}

bool DotBlender::Draw(SDL_Surface& target, const SDL_Rect& clip, const SDL_Rect& dot, SDL_Color colour,
                      BlendMode blend) {
    if (dot.w > kMaxSide || dot.h > kMaxSide) return false;
    SDL_Rect bounds{0, 0, target.w, target.h}, inside, drawn;
    if (dot.w <= 0 || dot.h <= 0 || colour.a == 0 || !SDL_IntersectRect(&clip, &bounds, &inside) ||
        !SDL_IntersectRect(&dot, &inside, &drawn)) {
        return true;
    }
    Mask& mask = m_Masks[{dot.w, dot.h}];
    if (mask.alpha.empty()) mask.alpha = MakeDotMask(dot.w, dot.h);
    mask.lastUsed = m_Frame;

    // The dot's own alpha to the drawn one, and the colour as it lands: opaque over, or added
    // with the surface's alpha kept.
    uint32_t alphaOf[256];
    for (uint32_t m = 0; m < 256; ++m) alphaOf[m] = Scale(m, colour.a);
    const bool additive = blend == BlendMode::Additive;
    const uint32_t rgb = static_cast<uint32_t>(colour.r) << 16 | static_cast<uint32_t>(colour.g) << 8 | colour.b;
    const uint64_t source = Spread((additive ? 0u : 0xff000000u) | rgb);
    SDL_LockSurface(&target);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
        auto* row = static_cast<uint32_t*>(target.pixels) + y * target.pitch / 4;
        const uint8_t* alphaRow = mask.alpha.data() + (y - dot.y) * dot.w - dot.x;
        for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
            const uint32_t a = alphaOf[alphaRow[x]];
            if (a == 0) continue;
            const uint64_t under = Spread(row[x]);
            if (additive) {
                uint64_t sum = under + Divide255(source * a);
                // A lane past 255 stops at 255.
                sum |= ((sum >> 8) & 0x0001000100010001ull) * 0xff;
                row[x] = Gather(sum & kLanes);
            } else {
                row[x] = Gather(Divide255(source * a + under * (255 - a)));
            }
        }
    }
    SDL_UnlockSurface(&target);
    return true;
}

void DotBlender::EndFrame() {
    std::erase_if(m_Masks, [this](const auto& item) { return m_Frame - item.second.lastUsed > kIdleFrames; });
    ++m_Frame;
}

} // namespace Engine
