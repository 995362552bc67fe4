// Large and partly hidden UI pictures on SDL's software renderer, which crashes on large textured
// triangles: they must come out whole.
#include "engine/asset/sprite.h"
#include "engine/asset/texture.h"
#include "engine/ui/ui_draw_pass.h"
#include "ui_scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
using namespace UIScene;

namespace {

/// A one-colour picture of `side` × `side` pixels written to the test temp folder.
std::shared_ptr<Sprite> SolidPicture(int side, Uint32 rgba) {
    std::filesystem::path png =
        std::filesystem::path(testing::TempDir()) / ("large_picture_" + std::to_string(side) + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, rgba);
    IMG_SavePNG(s, png.string().c_str());
    SDL_FreeSurface(s);
    return std::make_shared<Sprite>(std::make_shared<Texture>("large_picture", png.string(), side, side));
}

} // namespace

// Each of these crashes SDL 2.26's software renderer when drawn as the picture's two triangles.
// Every pixel the picture covers must come out in its colour: no crash, and no line of holes
// where the pieces meet.
TEST(UIDrawLarge, LargePicturesDrawWholeOnTheSoftwareRenderer) {
    struct Case {
        const char* what;
        int textureSide;
        Vector2 offset, size;
    };
    const Case cases[] = {
        {"reaching past the top and bottom", 720, {0, 0}, {1000, 1000}},
        {"inside, but large for its texture", 720, {0, 0}, {1250, 700}},
        {"small, from a large texture", 2048, {100, 50}, {700, 600}},
        {"hanging off the left edge", 256, {-500, 0}, {800, 300}},
    };
    for (const Case& c : cases) {
        Scene scene;
        Image* image = ImageBox("Big", scene.root(), c.offset, c.size);
        image->SetSprite(SolidPicture(c.textureSide, 0xd02020ff));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        UIDrawPass(scene.world.world()).Draw(renderer, {0, 0, 1280, 720});
        SDL_RenderFlush(renderer);
        // The picture's pixels on the output, y down, within the surface.
        const int x0 = std::max(0, static_cast<int>(640 + c.offset.x - c.size.x / 2) + 1);
        const int x1 = std::min(1280, static_cast<int>(640 + c.offset.x + c.size.x / 2) - 1);
        const int y0 = std::max(0, static_cast<int>(360 - c.offset.y - c.size.y / 2) + 1);
        const int y1 = std::min(720, static_cast<int>(360 - c.offset.y + c.size.y / 2) - 1);
        int holes = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = x0; x < x1; ++x) holes += row[x * 4] < 200;
        }
        EXPECT_EQ(holes, 0) << c.what;
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}
