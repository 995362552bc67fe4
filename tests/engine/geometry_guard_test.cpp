// Large and partly hidden UI pictures on SDL's software renderer: the geometry guard keeps them
// from crashing it and from leaving seams, and draws exactly what the triangles describe.
#include "engine/asset/sprite.h"
#include "engine/asset/texture.h"
#include "engine/ui/geometry_guard.h"
#include "engine/ui/ui_draw_pass.h"
#include "ui_scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

using namespace Engine;
using namespace UIScene;

namespace {

SDL_Vertex V(float x, float y, float u, float v) { return {{x, y}, {255, 255, 255, 255}, {u, v}}; }

double Area(const std::vector<SDL_Vertex>& v, const std::vector<int>& idx) {
    double sum = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const SDL_FPoint a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

/// A one-colour picture of `side` × `side` pixels written to the test temp folder.
std::shared_ptr<Sprite> SolidPicture(int side, Uint32 rgba) {
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / ("guard_" + std::to_string(side) + ".png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, rgba);
    IMG_SavePNG(s, png.string().c_str());
    SDL_FreeSurface(s);
    return std::make_shared<Sprite>(std::make_shared<Texture>("guard", png.string(), side, side));
}

} // namespace

TEST(GeometryGuard, RectanglesBecomeCopiesAndTheRestIsCutToTheView) {
    const SDL_FRect view{0, 0, 1280, 720};
    GeometryGuard guard;
    // A quad reaching past the top and bottom: one copy of the whole texture.
    std::vector<SDL_Vertex> quad = {V(190, 860, 0, 1), V(190, -140, 0, 0), V(1190, -140, 1, 0), V(1190, 860, 1, 1)};
    const int twoHalves[6] = {0, 1, 2, 2, 3, 0};
    EXPECT_FALSE(GeometryGuard::IsSafe(quad, twoHalves, 6, view, 720, 720));
    guard.Prepare(quad, twoHalves, 6, view, 720, 720);
    ASSERT_EQ(guard.copies().size(), 1u);
    EXPECT_TRUE(guard.indices().empty());
    const GeometryGuard::Copy& copy = guard.copies()[0];
    EXPECT_EQ(copy.source.x, 0);
    EXPECT_EQ(copy.source.w, 720);
    EXPECT_EQ(copy.source.h, 720);
    EXPECT_FLOAT_EQ(copy.target.y, -140);
    EXPECT_FLOAT_EQ(copy.target.h, 1000);

    // Mirrored, it stays triangles, cut to the view: everything inside, the area of the overlap.
    std::vector<SDL_Vertex> mirrored = {V(190, 860, 1, 1), V(190, -140, 1, 0), V(1190, -140, 0, 0), V(1190, 860, 0, 1)};
    guard.Prepare(mirrored, twoHalves, 6, view, 720, 720);
    EXPECT_TRUE(guard.copies().empty());
    for (const SDL_Vertex& v : guard.vertices()) {
        EXPECT_GE(v.position.y, 0);
        EXPECT_LE(v.position.y, 720);
        // Texture coordinates follow the cut: y 0 is 140 of the 1000 pixels down.
        if (v.position.y == 0) {
            EXPECT_NEAR(v.tex_coord.y, 0.14f, 1e-5f);
        }
    }
    EXPECT_NEAR(Area(guard.vertices(), guard.indices()), 1000.0 * 720, 1);
    // Each triangle left is small enough for its texture.
    EXPECT_TRUE(GeometryGuard::IsSafe(guard.vertices(), guard.indices().data(), guard.indices().size(), view, 720, 720));

    // A triangle wholly outside goes; a small one inside stays as it was.
    std::vector<SDL_Vertex> pieces = {V(-50, -50, 0, 0), V(-10, -50, 1, 0), V(-10, -10, 1, 1), V(10, 10, 0, 0),
                                      V(50, 10, 1, 0), V(50, 50, 1, 1)};
    const int two[6] = {0, 1, 2, 3, 4, 5};
    guard.Prepare(pieces, two, 6, view, 64, 64);
    EXPECT_EQ(guard.vertices().size(), 3u);
    EXPECT_NEAR(Area(guard.vertices(), guard.indices()), 800, 1e-3);
}

// Each of these used to crash SDL 2.26's software renderer (or leave a line of holes along the
// seam of its triangles). Every pixel the picture covers must come out in its colour.
TEST(GeometryGuard, LargePicturesDrawWholeOnTheSoftwareRenderer) {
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
