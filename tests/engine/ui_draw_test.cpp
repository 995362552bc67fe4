#include "engine/asset/sprite.h"
#include "engine/asset/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_pass.h"
#include "ui_scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace Engine;
using namespace UIScene;

namespace {

/// A software renderer drawing into a surface: no window, no video driver.
struct Offscreen {
    Offscreen(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Offscreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Clear(SDL_Color c) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
    /// The pixel at output coordinates (y down).
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    /// Pixels in the output rectangle that differ from `c`.
    int CountOther(SDL_Rect r, SDL_Color c) const {
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                SDL_Color p = At(x, y);
                if (p.r != c.r || p.g != c.g || p.b != c.b) ++n;
            }
        }
        return n;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

constexpr SDL_Color kBackground{20, 24, 40, 255};

} // namespace

// Draws a small settings panel at half the reference resolution and checks its pixels. The
// picture is left in the test temp folder as ui_panel.png for a look when the drawing changes.
TEST(UIDraw, APanelWithChineseTextDrawsOffscreen) {
    Scene scene;
    Offscreen out(640, 360);
    ASSERT_NE(out.renderer, nullptr) << SDL_GetError();

    Image* body = ImageBox("Main", scene.root(), {}, {800, 500});
    body->SetColor({0.95f, 0.9f, 0.8f, 1});
    Text* title = Box("Title", body->transform(), {0, 180}, {700, 80})->AddComponent<Text>();
    title->SetFontSize(48);
    title->SetColor({0.2f, 0.2f, 0.2f, 1});
    title->SetAlignment(TextAnchor::MiddleCenter);
    title->SetText("设置 <color=#D02020>金币</color> <b>1234</b>");
    Image* fill = ImageBox("Reload", body->transform(), {-250, -60}, {160, 160});
    fill->SetColor({0.1f, 0.6f, 0.2f, 1});
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(ImageFillMethod::Radial360);
    fill->SetFillOrigin(2);
    fill->SetFillAmount(0.6f);
    // A clipped list: its second item lies below the viewport and must not show.
    Image* view = ImageBox("View", body->transform(), {150, -80}, {300, 120});
    view->SetColor({1, 1, 1, 1});
    view->gameObject()->AddComponent<RectMask2D>();
    ImageBox("Item", view->transform(), {0, 0}, {260, 80})->SetColor({0.2f, 0.4f, 0.9f, 1});
    ImageBox("Hidden", view->transform(), {0, -160}, {260, 80})->SetColor({0.9f, 0.1f, 0.1f, 1});
    // A faded-out group draws nothing.
    Image* ghost = ImageBox("Ghost", scene.root(), {560, 300}, {100, 60});
    ghost->SetColor({1, 0, 1, 1});
    ghost->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    // A half-transparent plain veil blends whatever blend mode the renderer was left in.
    ImageBox("Veil", scene.root(), {-560, 300}, {100, 60})->SetColor({0, 0, 0, 0.5f});

    out.Clear(kBackground);
    UIDrawPass pass(scene.world.world());
    pass.Draw(out.renderer, {0, 0, 640, 360});
    SDL_RenderFlush(out.renderer);
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / "ui_panel.png";
    EXPECT_EQ(IMG_SavePNG(out.surface, png.string().c_str()), 0) << IMG_GetError();

    // The screen is half the reference: a canvas unit is half a pixel.
    EXPECT_EQ(UISystem::Of(scene.world.world()).screenSize(), (Vector2{640, 360}));
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 0.5f);
    EXPECT_GT(out.CountOther({0, 0, 640, 360}, kBackground), 640 * 360 / 4);
    SDL_Color paper{242, 230, 204, 255};
    // Title: centred 180 units (90 pixels) above the middle, 40 pixels high.
    SDL_Rect titleBox{145, 70, 350, 40};
    int ink = out.CountOther(titleBox, paper);
    EXPECT_GT(ink, 400);
    int red = 0;
    for (int y = titleBox.y; y < titleBox.y + titleBox.h; ++y) {
        for (int x = titleBox.x; x < titleBox.x + titleBox.w; ++x) {
            SDL_Color p = out.At(x, y);
            red += p.r > 150 && p.g < 90 && p.b < 90;
        }
    }
    EXPECT_GT(red, 50); // the coloured word
    // The fill from the top, clockwise, 60 %: the top-right quarter is green, the top-left is not.
    SDL_Color topRight = out.At(320 - 125 + 20, 180 + 30 - 20);
    SDL_Color topLeft = out.At(320 - 125 - 20, 180 + 30 - 20);
    EXPECT_LT(topRight.r, 60);
    EXPECT_GT(topRight.g, 130);
    EXPECT_EQ(topLeft.r, paper.r);
    // The list item shows in the viewport; the hidden one is clipped away.
    SDL_Color item = out.At(320 + 75, 180 + 40);
    EXPECT_GT(item.b, 200);
    SDL_Color below = out.At(320 + 75, 180 + 40 + 80);
    EXPECT_EQ(below.r, paper.r);
    EXPECT_EQ(below.g, paper.g);
    SDL_Color veiled = out.At(320 - 280, 180 - 150);
    EXPECT_NEAR(veiled.b, kBackground.b / 2, 2);
    // The faded group left the background alone.
    EXPECT_EQ(out.CountOther({320 + 280 - 25, 180 - 150 - 15, 50, 30}, kBackground), 0);
}

// Backdrops and touch areas are plain colours with alpha: they blend, however the renderer was
// left by whoever drew before.
TEST(UIDraw, PlainColoursBlendByTheirAlpha) {
    Scene scene;
    Offscreen out(640, 360);
    ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
    ImageBox("Paper", scene.root(), {}, {1280, 720});
    ImageBox("Dim", scene.root(), {-300, 0}, {200, 200})->SetColor({0, 0, 0, 0.5f});
    ImageBox("Touch", scene.root(), {300, 0}, {200, 200})->SetColor({0, 0, 0, 0});
    out.Clear(kBackground);
    SDL_SetRenderDrawBlendMode(out.renderer, SDL_BLENDMODE_NONE);
    UIDrawPass(scene.world.world()).Draw(out.renderer, {0, 0, 640, 360});
    SDL_RenderFlush(out.renderer);
    EXPECT_NEAR(out.At(320 - 150, 180).r, 128, 2);
    EXPECT_EQ(out.At(320 + 150, 180).r, 255);
    SDL_BlendMode after;
    SDL_GetRenderDrawBlendMode(out.renderer, &after);
    EXPECT_EQ(after, SDL_BLENDMODE_NONE);
}

TEST(UIDraw, OutputPixelsBecomeScreenPixelsOfTheView) {
    SDL_Rect letterboxed{0, 60, 1280, 720}; // a 1280×840 window with bars above and below
    EXPECT_EQ(OutputToScreen(10, 70, letterboxed), (Vector2{10, 710}));
    EXPECT_EQ(OutputToScreen(640, 780, letterboxed), (Vector2{640, 0}));
}

// A full-screen picture, as an advertisement's backdrop: SDL's software rasteriser cannot take
// triangles that large, so the pass cuts them; the picture must land where it would uncut, its
// four quarters in their places up to the edges, at the reference size and scaled up.
TEST(UIDraw, AFullScreenPictureDrawsWholeOnTheSoftwareRenderer) {
    constexpr int kW = 1280, kH = 720;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    const SDL_Rect quarters[4] = {{0, 0, kW / 2, kH / 2},
                                  {kW / 2, 0, kW / 2, kH / 2},
                                  {0, kH / 2, kW / 2, kH / 2},
                                  {kW / 2, kH / 2, kW / 2, kH / 2}};
    const SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int i = 0; i < 4; ++i) {
        SDL_FillRect(picture, &quarters[i],
                     SDL_MapRGBA(picture->format, colours[i].r, colours[i].g, colours[i].b, 255));
    }
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "ui_full_screen_picture.png";
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);

    for (const SDL_Point size : {SDL_Point{1280, 720}, SDL_Point{1920, 1080}}) {
        Scene scene;
        Offscreen out(size.x, size.y);
        ASSERT_NE(out.renderer, nullptr) << SDL_GetError();
        Image* backdrop = ImageBox("Backdrop", scene.root(), {}, {1280, 720});
        backdrop->SetSprite(
            std::make_shared<Sprite>(std::make_shared<Texture>("Test/quarters", file.string(), kW, kH)));
        out.Clear(kBackground);
        UIDrawPass(scene.world.world()).Draw(out.renderer, {0, 0, size.x, size.y});
        SDL_RenderFlush(out.renderer);
        const int w = size.x, h = size.y;
        const SDL_Point probes[4][3] = {{{0, 0}, {w / 4, h / 4}, {w / 2 - 2, h / 2 - 2}},
                                        {{w - 1, 0}, {3 * w / 4, h / 4}, {w / 2 + 2, h / 2 - 2}},
                                        {{0, h - 1}, {w / 4, 3 * h / 4}, {w / 2 - 2, h / 2 + 2}},
                                        {{w - 1, h - 1}, {3 * w / 4, 3 * h / 4}, {w / 2 + 2, h / 2 + 2}}};
        for (int i = 0; i < 4; ++i) {
            for (const SDL_Point p : probes[i]) {
                SDL_Color c = out.At(p.x, p.y);
                EXPECT_EQ(c.r, colours[i].r) << size.x << " at " << p.x << "," << p.y;
                EXPECT_EQ(c.g, colours[i].g) << size.x << " at " << p.x << "," << p.y;
                EXPECT_EQ(c.b, colours[i].b) << size.x << " at " << p.x << "," << p.y;
            }
        }
    }
}
