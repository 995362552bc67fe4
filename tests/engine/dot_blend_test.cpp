/*
 * Checks the dot blender, which draws soft dots straight into a surface, against SDL's own
 * software renderer. Both draw the same dot over the same gradient, and the largest difference in
 * a colour channel decides the result. Further tests cover the clip rectangle, dots the blender
 * refuses, and the dropping of cached masks that are no longer used.
 */
#include "engine/render/sdl/dot_blend.h"
#include "engine/render/sdl/picture_raster.h"
#include "engine/render/sdl/sdl_handles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Engine;

namespace {

constexpr int kSide = 48;

SurfacePtr Backdrop() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    // A gradient, so blending over something other than black is checked.
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The pitch is in bytes, so dividing by 4 gives the row length in pixels. The largest
            // coordinate, 47, gives 47 * 5 = 235, which still fits a byte.
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 5), 90, static_cast<Uint8>(y * 5), 255);
        }
    }
    return surface;
}

/// The same dot drawn by SDL's software renderer from a dot picture of the same size.
SurfacePtr DrawnBySdl(const SDL_Rect& clip, const SDL_Rect& dot, SDL_Color colour, BlendMode blend) {
    SurfacePtr target = Backdrop();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    // The picture is made from the width alone, so the reference is meant for square dots.
    SurfacePtr pixels = MakeDot(dot.w);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels.get());
    SDL_SetTextureBlendMode(texture, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderCopy(renderer, texture, nullptr, &dot);
    // SDL may queue draw calls; the flush makes sure the dot is in the surface before it is
    // compared. The texture goes before the renderer, which would otherwise free it as well.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return target;
}

int LargestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    int largest = 0;
    // Walks the pixels as one run, so both surfaces must be kSide square with rows of exactly 48 *
    // 4 = 192 bytes.
    for (int i = 0; i < kSide * kSide; ++i) {
        Uint8 ca[4], cb[4];
        SDL_GetRGBA(static_cast<const Uint32*>(a.pixels)[i], a.format, &ca[0], &ca[1], &ca[2], &ca[3]);
        SDL_GetRGBA(static_cast<const Uint32*>(b.pixels)[i], b.format, &cb[0], &cb[1], &cb[2], &cb[3]);
        for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(ca[c] - cb[c]));
    }
    return largest;
}

} // namespace

TEST(DotBlender, BlendsAsSdlDoes) {
    struct Case {
        const char* name;
        SDL_Rect dot;
        SDL_Color colour;
        BlendMode blend;
    };
    const SDL_Rect whole{0, 0, kSide, kSide};
    // The last dot covers x from -12 to 27 and y from 30 to 69, so it is cut at the left and the
    // bottom.
    const Case cases[] = {
        {"grey smoke, faded", {4, 6, 32, 32}, {100, 96, 90, 170}, BlendMode::Alpha},
        {"opaque, saturated", {10, 10, 30, 30}, {255, 20, 200, 255}, BlendMode::Alpha},
        {"additive glow clips at white", {8, 4, 36, 36}, {255, 220, 100, 230}, BlendMode::Additive},
        {"past the surface's corner", {-12, 30, 40, 40}, {60, 200, 60, 200}, BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr ours = Backdrop();
        // A new blender for each case, so no mask is carried over from the one before.
        DotBlender blender;
        ASSERT_TRUE(blender.Draw(*ours, whole, c.dot, c.colour, c.blend));
        // SDL rounds each step down; ours rounds once.
        EXPECT_LE(LargestDifference(*ours, *DrawnBySdl(whole, c.dot, c.colour, c.blend)), 3);
    }
}

TEST(DotBlender, KeepsToTheClipAndSkipsWhatItCannotDraw) {
    SurfacePtr ours = Backdrop();
    SurfacePtr untouched = Backdrop();
    DotBlender blender;
    // The clip starts at column 20 and the dot at column 4, so columns 4 to 19 must keep the
    // backdrop.
    const SDL_Rect clip{20, 0, 28, kSide};
    const SDL_Rect dot{4, 4, 40, 40};
    ASSERT_TRUE(blender.Draw(*ours, clip, dot, {255, 255, 255, 255}, BlendMode::Alpha));
    EXPECT_LE(LargestDifference(*ours, *DrawnBySdl(clip, dot, {255, 255, 255, 255}, BlendMode::Alpha)), 3);

    // Having nothing to draw counts as success; false is for a dot the blender cannot handle, such
    // as one wider than kMaxSide. Neither may change a pixel.
    EXPECT_TRUE(blender.Draw(*untouched, clip, {0, 0, 10, 10}, {255, 255, 255, 255}, BlendMode::Alpha))
        << "outside the clip";
    EXPECT_FALSE(
        blender.Draw(*untouched, clip, {0, 0, DotBlender::kMaxSide + 1, 8}, {255, 255, 255, 255}, BlendMode::Alpha));
    EXPECT_EQ(LargestDifference(*untouched, *Backdrop()), 0);
}

TEST(DotBlender, ForgetsSizesLeftUnused) {
    SurfacePtr surface = Backdrop();
    DotBlender blender;
    const SDL_Rect whole{0, 0, kSide, kSide};
    const auto draw = [&](int size) {
        blender.Draw(*surface, whole, {0, 0, size, size}, {255, 255, 255, 128}, BlendMode::Alpha);
    };
    draw(10);
    draw(12);
    draw(10);
    EXPECT_EQ(blender.size(), 2u) << "one mask per size";
    // Runs one frame more than kIdleFrames. Size 12 is drawn again after each EndFrame and stays
    // in use, while size 10 was last drawn before the loop and grows old enough to be dropped.
    for (int frame = 0; frame <= DotBlender::kIdleFrames; ++frame) {
        blender.EndFrame();
        draw(12);
    }
    blender.EndFrame();
    EXPECT_EQ(blender.size(), 1u) << "the size drawn every frame stays";
}
