/*
 * Draws small scenes with SDL's software renderer into a memory surface and checks the resulting
 * pixels, cache counts and log lines. The fixture hooks SceneRenderer into the Render phase, so
 * stepping the world draws a frame, and Pixel then reads the surface in viewport coordinates.
 * Tests of the texture cache either step the world or call the cache directly and close a frame
 * with EndFrame, because copies come and go by counting frames. Two tests use no renderer and
 * check raster scales and SVG regions alone.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/screenshot.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer_material.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/picture_raster.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_draw_pass.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace Engine;

namespace {

struct Rgb {
    int r, g, b;
};

/// A software renderer drawing into a surface: no window, no display, no video subsystem.
class Offscreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    // A failed SDL start skips the test instead of failing it. The fatal asserts stop the setup
    // before a null surface or renderer is used.
    void SetUp() override {
        if (SDL_Init(0) != 0) GTEST_SKIP() << "SDL cannot start: " << SDL_GetError();
        // The bars widen the surface on both sides: 320 + 2 * 40 = 400 columns with bars of 40,
        // plain 320 with none.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth + 2 * barWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Given the surface, so that particle dots take the straight blend.
        scene = std::make_unique<SceneRenderer>(renderer, SceneRenderer::QuadPath::Auto, surface.get());
        AssetCatalog::Of(w.world()).SetRoot(SCRAPFUR_TEST_FIXTURES "/render");
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // 100 pixels per unit: the view is 3.2 × 1.8 units.
        camera->orthographicSize = 0.9f;
        camera->backgroundColor = Color{0, 0, 0.5f, 1};
        viewport = {barWidth, 0, kWidth, kHeight};
        // The handler captures the fixture, not the renderer object, so a test may replace scene
        // or change viewport and the next step draws with the new one.
        w.world().AddPhaseHandler(FramePhase::Render, [this] { scene->Draw(w.world(), viewport); });
    }

    // The scene goes first because its cached textures belong to the renderer. After a skipped
    // setup renderer is still null, hence the check.
    void TearDown() override {
        scene.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
    }

    // The key serves twice: it names the game object, so GameObject::Find can look it up, and with
    // ".png" added it is the asset loaded from the catalog's root.
    SpriteRenderer* AddPicture(const std::string& key, Vector2 at, const char* layer, int order) {
        auto* sprite = GameObject::Create(key)->AddComponent<SpriteRenderer>();
        sprite->transform()->SetPosition(at);
        sprite->SetSprite(AssetCatalog::Of(w.world()).LoadNow<Sprite>(key + ".png"));
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
        return sprite;
    }

    // Takes viewport coordinates: barWidth is added to x, so negative values reach into the left
    // bar. SDL batches its draw calls, so they are flushed before the memory is read. The pitch is
    // in bytes and a pixel takes 4, hence the division.
    Rgb Pixel(int x, int y) {
        SDL_RenderFlush(renderer);
        Uint32 value = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x + barWidth];
        Uint8 r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return {r, g, b};
    }

    Testing::TestWorld w;
    // Must be set before SetUp runs, which sizes the surface and places the viewport from it.
    int barWidth = 0;
    // The renderer draws into this memory, so the surface has to outlive it: TearDown destroys the
    // renderer before the members are released.
    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    Camera* camera = nullptr;
    SDL_Rect viewport{};
};

// Allows 12 per channel, enough for rounding and blending: a background blue of 0.5 may read 127
// or 128. The pixel expression is evaluated once into p_, and a mismatch prints both colours
// without ending the test.
#define EXPECT_PIXEL(actual, er, eg, eb)                                                                               \
    do {                                                                                                               \
        Rgb p_ = (actual);                                                                                             \
        EXPECT_TRUE(std::abs(p_.r - (er)) <= 12 && std::abs(p_.g - (eg)) <= 12 && std::abs(p_.b - (eb)) <= 12)         \
            << #actual << " is (" << p_.r << ", " << p_.g << ", " << p_.b << "), expected (" << (er) << ", " << (eg)   \
            << ", " << (eb) << ")";                                                                                    \
    } while (0)

class LetterboxedOffscreen : public Offscreen {
protected:
    // Set in the constructor because SetUp, which reads it, runs only after construction.
    LetterboxedOffscreen() { barWidth = 40; }
};

} // namespace

TEST_F(Offscreen, SceneDrawsLayersFlipFlashAndParticles) {
    // Red|green on the back layer; blue|yellow flipped on a front layer with a lower order,
    // overlapping the green half.
    AddPicture("halves_rg", {0, 0}, "Background", 100);
    // At 100 pixels per unit this picture is centred on x 210 and covers 160 to 260. The sorting
    // layer outranks the order, so -100 here still covers the other picture's 100.
    AddPicture("halves_by", {0.5f, 0}, "Player", -100)->SetFlipX(true);
    SpriteRenderer* crate = AddPicture("dark_framed", {-1, 0}, "Map", 0);
    crate->gameObject()->AddComponent<RendererMaterial>()->SetInt(SpriteRenderer::kFlashProperty, 1);
    auto* burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    // World (1.2, 0.6) lands on screen at x 160 + 120 = 280 and y 90 - 60 = 30, since world y
    // points up and screen y down.
    burst->transform()->SetPosition({1.2f, 0.6f, 0});
    burst->SetSortingLayerName("Effect");
    // Without speed, and with a point as the shape, the particles stay stacked on one spot, so a
    // single pixel can be checked.
    burst->main.startSpeed = 0;
    burst->main.startSize = 0.3f;
    burst->main.startColor = Color{1, 0, 1, 1};
    burst->main.simulationSpace = ParticleSpace::World;
    burst->shape.shapeType = ParticleShapeType::Point;
    burst->emission.rateOverTime = 0;
    burst->emission.bursts = {{0, 5, 1, 0.01f}};
    w.Step();

    EXPECT_PIXEL(Pixel(135, 90), 255, 0, 0);   // the back picture's red half
    EXPECT_PIXEL(Pixel(185, 90), 255, 255, 0); // the front one's yellow half, flipped to its left
    EXPECT_PIXEL(Pixel(235, 90), 0, 0, 255);
    EXPECT_PIXEL(Pixel(60, 90), 255, 255, 255); // the flashed crate is white...
    EXPECT_PIXEL(Pixel(14, 90), 0, 0, 128);     // ...only where it has pixels
    EXPECT_PIXEL(Pixel(280, 30), 255, 0, 255);  // the burst
    EXPECT_PIXEL(Pixel(300, 170), 0, 0, 128);   // the camera's background
    EXPECT_EQ(burst->particleCount(), 5);

    // The flash ends when the property goes back to 0.
    crate->gameObject()->GetComponent<RendererMaterial>()->SetInt(SpriteRenderer::kFlashProperty, 0);
    w.Step();
    EXPECT_PIXEL(Pixel(60, 90), 32, 32, 32);
}

TEST_F(Offscreen, CameraMovesTheView) {
    AddPicture("halves_rg", {0, 0}, "Default", 0);
    // Moving the camera one unit right shifts the picture 100 pixels left: it now covers x 10 to
    // 110, red up to 60 and green after it.
    camera->transform()->SetPosition({1, 0, -10});
    w.Step();
    EXPECT_PIXEL(Pixel(35, 90), 255, 0, 0);
    EXPECT_PIXEL(Pixel(85, 90), 0, 255, 0);
    EXPECT_PIXEL(Pixel(135, 90), 0, 0, 128);
}

TEST_F(LetterboxedOffscreen, OnlyTheViewportIsDrawn) {
    // Centred on the viewport's left edge, the picture covers x -50 to 50. Its red half would fall
    // on the bar if drawing were not clipped, and its green half starts at 0.
    AddPicture("halves_rg", {-1.6f, 0}, "Default", 0); // half of it hangs over the left edge
    w.Step();
    EXPECT_PIXEL(Pixel(-20, 90), 0, 0, 0); // the bar stays black
    EXPECT_PIXEL(Pixel(10, 90), 0, 255, 0);
    EXPECT_PIXEL(Pixel(kWidth + 20, 90), 0, 0, 0);
    EXPECT_PIXEL(Pixel(kWidth - 5, 5), 0, 0, 128);
}

TEST_F(Offscreen, TilesAndSlicesLeaveNoSeams) {
    camera->orthographicSize = 0.875f; // 102.86 pixels per unit: tile edges fall between pixels
    // The strip is 2.9 * 102.86 = 298 pixels wide, about x 11 to 309, which is why the scan below
    // keeps 14 pixels away from both sides.
    SpriteRenderer* floor = AddPicture("halves_rg", {0, 0.4f}, "Default", 0);
    floor->SetDrawMode(SpriteDrawMode::Tiled);
    floor->SetSize({2.9f, 0.3f});
    SpriteRenderer* panel = AddPicture("halves_by", {0, -0.4f}, "Default", 0);
    panel->sprite()->SetBorder({30, 30, 30, 30});
    panel->SetDrawMode(SpriteDrawMode::Sliced);
    panel->SetSize({2.9f, 0.5f});
    // The first frame blits scaled copies, the second the copies resampled to the drawn size.
    for (int frame = 0; frame < 2; ++frame) {
        w.Step();
        // Row 49 runs through the middle of the tiled floor, rows 131 and 141 through the sliced
        // panel.
        for (int y : {49, 131, 141}) {
            for (int x = 14; x < kWidth - 14; ++x) {
                Rgb p = Pixel(x, y);
                // Matches the camera's (0, 0, 128) only. The panel's own blue is near 255 and so
                // is not mistaken for a gap.
                ASSERT_FALSE(p.r < 40 && p.g < 40 && p.b > 100 && p.b < 160)
                    << "frame " << frame << ": background shows through at " << x << ", " << y;
            }
        }
    }
    // Makes sure the second frame really went through resampled copies; otherwise the loop would
    // have checked the scaled path twice.
    EXPECT_GT(scene->textures().resampled(), 0u);
}

TEST_F(Offscreen, AMovingPictureKeepsOneResampledCopy) {
    SpriteRenderer* sprite = AddPicture("halves_rg", {0, 0}, "Default", 0);
    // Gives a drawn size of 123.4 by 56.7 pixels, so the rounded width switches between 123 and
    // 124 as the picture moves.
    sprite->transform()->SetLocalScale({1.234f, 0.567f, 1});
    for (int i = 0; i < 20; ++i) {
        // Edges land on every fraction of a pixel: the rounded drawn width changes, the copy stays.
        sprite->transform()->SetPosition({0.0037f * static_cast<float>(i), 0.0041f * static_cast<float>(i), 0});
        w.Step();
    }
    // A copy keyed on the rounded edges would be made anew for changing widths and push this count
    // above one.
    EXPECT_EQ(scene->textures().resampled(), 1u);
    // After the last move the centre is near x 167, so 130 is still in the red half and 200 in the
    // green.
    EXPECT_PIXEL(Pixel(130, 90), 255, 0, 0);
    EXPECT_PIXEL(Pixel(200, 90), 0, 255, 0);
}

// EndFrame marks the frame borders here, as nothing is drawn. A request gets its copy only when
// the same one was made in the frame before, so each new kind is asked for twice with one EndFrame
// between.
TEST_F(Offscreen, ResampledCopiesComeOnARepeatedRequestAndGoWhenNotAsked) {
    TextureCache& cache = scene->textures();
    auto opaque = AssetCatalog::Of(w.world()).LoadNow<Sprite>("halves_rg.png")->texture();
    auto framed = AssetCatalog::Of(w.world()).LoadNow<Sprite>("dark_framed.png")->texture();
    const TextureCache::BlitRequest request{{0, 0, 100, 100}, 37, 21, true};
    EXPECT_FALSE(cache.GetResampled(opaque, DrawFill::Picture, 1, request)) << "a one-off size is blitted scaled";
    cache.EndFrame();
    auto blit = cache.GetResampled(opaque, DrawFill::Picture, 1, request);
    ASSERT_TRUE(blit);
    int width = 0, height = 0;
    SDL_QueryTexture(blit->texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 37);
    EXPECT_EQ(height, 21);
    EXPECT_TRUE(blit->opaque);
    // The first request for this picture, in the same frame as the copy above. It counts as the
    // earlier request for the edged copy made after the next EndFrame.
    EXPECT_FALSE(cache.GetResampled(framed, DrawFill::Picture, 1, request));
    // A quarter turn swaps the sides of the box, so 37 by 21 comes back as 21 by 37.
    const TextureCache::BlitRequest quarterTurn{{0, 0, 100, 100}, 37, 21, false, 180};
    EXPECT_FALSE(cache.GetResampled(opaque, DrawFill::Picture, 1, quarterTurn));
    cache.EndFrame();
    auto turned = cache.GetResampled(opaque, DrawFill::Picture, 1, quarterTurn);
    ASSERT_TRUE(turned);
    SDL_QueryTexture(turned->texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 21) << "a turned copy fills the turned picture's box";
    EXPECT_EQ(height, 37);
    EXPECT_FALSE(turned->opaque) << "its corners are clear";
    EXPECT_FALSE(cache.GetResampled(framed, DrawFill::Silhouette, 1, request))
        << "the white shape is a copy of its own";
    auto edged = cache.GetResampled(framed, DrawFill::Picture, 1, request);
    ASSERT_TRUE(edged);
    EXPECT_FALSE(edged->opaque);
    // The plain, the turned and the edged copy. The silhouette was asked for just once, so none
    // exists yet.
    EXPECT_EQ(cache.resampled(), 3u);

    // A request missing a frame starts over; made copies go after a while unused.
    cache.EndFrame();
    cache.EndFrame();
    EXPECT_FALSE(cache.GetResampled(framed, DrawFill::Silhouette, 1, request));
    // Runs one frame more than the idle limit while asking only for the plain copy, so the turned
    // and edged ones expire.
    for (int64_t i = 0; i <= TextureCache::kResampledIdleFrames; ++i) {
        cache.GetResampled(opaque, DrawFill::Picture, 1, request);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.resampled(), 1u) << "only the copy still asked for stays";
}

// With a camera this pixel would be red, and empty ones blue. With it disabled neither the picture
// nor the background colour appears.
TEST_F(Offscreen, NothingButBlackWithoutACamera) {
    AddPicture("halves_rg", {0, 0}, "Default", 0);
    camera->SetEnabled(false);
    w.Step();
    EXPECT_PIXEL(Pixel(135, 90), 0, 0, 0);
}

TEST_F(Offscreen, ScreenshotSavesTheTargetAndReadsBackAsAPicture) {
    AddPicture("halves_rg", {0, 0}, "Default", 0);
    TempDir dir;
    // With 2 the first AfterFrame call only waits and the second writes the file, so both states
    // can be seen.
    FrameCapture capture(dir.Path() / "Shot.png", 2);
    w.Step();
    EXPECT_EQ(capture.AfterFrame(renderer), FrameCapture::State::Waiting);
    w.Step();
    ASSERT_EQ(capture.AfterFrame(renderer), FrameCapture::State::Saved);

    SurfacePtr shot(IMG_Load((dir.Path() / "Shot.png").c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    EXPECT_EQ(shot->w, kWidth);
    EXPECT_EQ(shot->h, kHeight);

    // The saved PNG is itself a picture the game can show.
    AssetCatalog::Of(w.world()).SetRoot(dir.Path());
    // AddPicture named the object after its key. It is hidden so that the red and green checked
    // below can come only from the saved file.
    GameObject::Find("halves_rg")->SetActive(false);
    SpriteRenderer* copy = AddPicture("Shot", {0, 0}, "Default", 0);
    copy->transform()->SetLocalScale({0.5f, 0.5f, 1}); // the whole old frame, half size
    w.Step();
    // At half size the old picture covers 25 pixels to each side of x 160, so offsets of 12 hit
    // its halves. An offset of 60 is still inside the 160 pixel wide copy and shows the background
    // saved with it.
    EXPECT_PIXEL(Pixel(160 - 12, 90), 255, 0, 0);
    EXPECT_PIXEL(Pixel(160 + 12, 90), 0, 255, 0);
    EXPECT_PIXEL(Pixel(160 - 60, 90), 0, 0, 128);

    LogCapture log;
    // The folder "missing" was not created, so the write fails. With 1 the very first call tries
    // to save.
    FrameCapture nowhere(dir.Path() / "missing" / "Shot.png", 1);
    EXPECT_EQ(nowhere.AfterFrame(renderer), FrameCapture::State::Failed);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Screenshot: cannot write"), 1);
}

TEST(TextureCacheSteps, SvgRasterScaleRoundsUpToPowersOfRootTwoAllowingALittleMagnification) {
    struct Case {
        float needed, step;
    };
    // Up to about 7 % magnification stays on the lower step: 1.5 / 1.414 = 1.06 keeps root two,
    // while 1.6 / 1.414 = 1.13 moves up to 2. Results are held between 1/16 and 4, and a needed
    // scale of 0 gives 1.
    for (Case c : {Case{1, 1}, Case{1.03f, 1}, Case{1.07f, 1}, Case{1.08f, std::sqrt(2.0f)},
                   Case{1.5f, std::sqrt(2.0f)}, Case{1.6f, 2}, Case{2, 2}, Case{0.6f, std::sqrt(0.5f)},
                   Case{0.5f, 0.5f}, Case{100, 4}, Case{0.001f, 1.0f / 16}, Case{0, 1}}) {
        EXPECT_NEAR(TextureCache::RasterScale(c.needed), c.step, 1e-5f) << c.needed;
    }
}

TEST(PictureRaster, ASvgRegionHasThePixelsOfTheWholePictureThere) {
    const std::string path = SCRAPFUR_TEST_FIXTURES "/render/rings.svg";
    std::string error;
    SurfacePtr whole = RasterisePicture(path, 160, 160, error);
    ASSERT_TRUE(whole) << error;
    std::ifstream in(path);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Two quarters of the picture, an odd rectangle off any grid, and the single last pixel at the
    // bottom right corner.
    for (SDL_Rect region :
         {SDL_Rect{0, 0, 80, 80}, SDL_Rect{80, 0, 80, 80}, SDL_Rect{37, 51, 50, 41}, SDL_Rect{159, 159, 1, 1}}) {
        SCOPED_TRACE(std::to_string(region.x) + ", " + std::to_string(region.y));
        SurfacePtr part = RasteriseSvgRegion(svg, 160, 160, region, error);
        ASSERT_TRUE(part) << error;
        ASSERT_EQ(part->w, region.w);
        ASSERT_EQ(part->h, region.h);
        // Curves are cut into segments where they lie, so a few edge pixels may shade a little
        // differently; nothing is shifted.
        int worst = 0, off = 0;
        for (int y = 0; y < region.h; ++y) {
            for (int x = 0; x < region.w; ++x) {
                Uint8 a[4], b[4];
                SDL_GetRGBA(static_cast<Uint32*>(part->pixels)[y * part->pitch / 4 + x], part->format, &a[0], &a[1],
                            &a[2], &a[3]);
                SDL_GetRGBA(static_cast<Uint32*>(whole->pixels)[(y + region.y) * whole->pitch / 4 + x + region.x],
                            whole->format, &b[0], &b[1], &b[2], &b[3]);
                int d = 0;
                // The largest difference over the four channels, alpha included, decides for the
                // pixel.
                for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(a[k] - b[k]));
                worst = std::max(worst, d);
                off += d > 2;
            }
        }
        EXPECT_LE(worst, 24);
        // At most 2 % of the pixels may be off by more than 2: 128 of an 80 by 80 region. For the
        // single pixel the division gives 0, so it has to match within 2.
        EXPECT_LE(off, region.w * region.h / 50);
    }
    // Well-formed text that is not an SVG picture yields no surface.
    EXPECT_FALSE(RasteriseSvgRegion("<html></html>", 160, 160, {0, 0, 10, 10}, error));
}

TEST_F(Offscreen, ABackdropLargerThanTheScreenIsHeldInTheTilesOnItWithoutSeams) {
    // 2000 x 600 pixels at 100 to the unit: the screen shows its middle 320 x 180.
    ASSERT_GT(int64_t{2000} * 600, TextureCache::kTiledPixels);
    for (SceneRenderer::QuadPath path : {SceneRenderer::QuadPath::Triangles, SceneRenderer::QuadPath::Copies}) {
        SCOPED_TRACE(path == SceneRenderer::QuadPath::Copies ? "copies" : "triangles");
        // A new scene renderer starts with an empty cache, so the counts below belong to this path
        // alone.
        scene = std::make_unique<SceneRenderer>(renderer, path, surface.get());
        SpriteRenderer* backdrop = AddPicture("backdrop", {0, 0}, "Default", 0);
        w.Step();
        // Tile columns 3 and 4 (x 768 to 1280), rows 0 and 1 (y 0 to 512): four of 24.
        EXPECT_EQ(scene->textures().tiles(), 4u);
        EXPECT_EQ(scene->textures().size(), 1u) << "never rasterised whole";
        // The tiles meet at screen x 184 and y 46; the halves at x 160, the circle round (184, 46).
        for (int x = 0; x < kWidth; ++x) {
            for (int y : {0, 45, 46, 47, 120, kHeight - 1}) {
                const Rgb p = Pixel(x, y);
                const int dx = x - 184, dy = y - 46;
                if (dx * dx + dy * dy < 62 * 62 && dx * dx + dy * dy > 58 * 58) continue; // the circle's rim
                // Inside the circle comes first, because it crosses the line between the two
                // halves. Columns 159 and 160 beside that line are left unchecked, as the colours
                // may mix there.
                if (dx * dx + dy * dy <= 58 * 58) {
                    ASSERT_TRUE(p.r > 230 && p.g > 230 && p.b < 30) << x << ", " << y;
                } else if (x < 159) {
                    ASSERT_TRUE(p.r > 230 && p.g < 30 && p.b < 30) << x << ", " << y;
                } else if (x > 160) {
                    ASSERT_TRUE(p.r < 30 && p.g > 230 && p.b < 30) << x << ", " << y;
                }
            }
        }
        // Moved off the screen, its tiles go after a while.
        backdrop->transform()->SetPosition({50, 0, 0});
        for (int64_t i = 0; i < TextureCache::kTileIdleFrames + 2; ++i) w.Step();
        EXPECT_EQ(scene->textures().tiles(), 0u);
        // Removed so that the second round does not draw two backdrops.
        GameObject::Destroy(backdrop->gameObject());
        w.Step();
    }
}

TEST_F(Offscreen, TextureCacheRastersSvgPerScaleAndForgetsDroppedPictures) {
    TextureCache& cache = scene->textures();
    auto sprite = AssetCatalog::Of(w.world()).LoadNow<Sprite>("halves_rg.png");
    ASSERT_TRUE(sprite);
    std::shared_ptr<Texture> picture = sprite->texture();
    int width = 0, height = 0;
    // A needed scale of 1.6 is rounded up to the step 2, so the 100 pixel picture is rastered at
    // 200. The 1.9 below falls on the same step and gets the same texture.
    SDL_Texture* sharp = cache.Get(picture, DrawFill::Picture, 1.6f);
    ASSERT_NE(sharp, nullptr);
    SDL_QueryTexture(sharp, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 200);
    EXPECT_EQ(cache.Get(picture, DrawFill::Picture, 1.9f), sharp);
    EXPECT_NE(cache.Get(picture, DrawFill::Picture, 1.0f), sharp);
    EXPECT_NE(cache.Get(picture, DrawFill::Silhouette, 1.0f), nullptr);
    // One raster at scale 2 and one at scale 1. The silhouette at scale 1 does not add to the
    // count.
    EXPECT_EQ(cache.size(), 2u);

    // Unused copies go after a while; a dropped picture's copies go at the next frame.
    for (int64_t i = 0; i < TextureCache::kIdleFrames + 2; ++i) {
        cache.Get(picture, DrawFill::Picture, 1.0f);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    // The catalog, the sprite and the local pointer are all let go, so that nothing here keeps the
    // texture alive when EndFrame looks. The cache itself must not hold on to it.
    AssetCatalog::Of(w.world()).Release(sprite.get());
    sprite.reset();
    picture.reset();
    cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST_F(Offscreen, UnreadablePicturesAreLoggedOnceAndSkipped) {
    LogCapture log;
    auto broken = std::make_shared<Texture>("Bad/corrupt", SCRAPFUR_TEST_FIXTURES "/assets/Bad/corrupt.png", 16, 16);
    EXPECT_EQ(scene->textures().Get(broken, DrawFill::Picture, 1), nullptr);
    // The failure is remembered for the picture, not for each fill, so a second kind of request
    // adds no log line.
    EXPECT_EQ(scene->textures().Get(broken, DrawFill::Silhouette, 1), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Cannot draw picture Bad/corrupt"), 1);

    auto* sprite = GameObject::Create("Broken")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(std::make_shared<Sprite>(broken));
    // Two more frames through the scene renderer still leave the count at one, and the background
    // shows where the picture would be.
    w.Step(2);
    EXPECT_PIXEL(Pixel(160, 90), 0, 0, 128);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "Cannot draw picture"), 1);
}

TEST_F(Offscreen, CopiesAndTrianglesDrawTheSamePicture) {
    // The software renderer blits rectangles; every other renderer draws triangles.
    AddPicture("halves_rg", {-1.1f, 0.3f}, "Default", 0)->SetFlipX(true);
    AddPicture("halves_by", {0, 0.3f}, "Default", 1)->transform()->SetEulerAngles({0, 0, 30});
    // Half a turn about the y axis shows the picture mirrored, which is combined here with a
    // quarter turn in the plane. The faded picture below is mirrored by a negative scale instead.
    AddPicture("halves_rg", {1.1f, 0.3f}, "Default", 2)->transform()->SetEulerAngles({0, 180, 90});
    SpriteRenderer* floor = AddPicture("halves_by", {0, -0.6f}, "Default", 3);
    floor->SetDrawMode(SpriteDrawMode::Tiled);
    floor->SetSize({2.5f, 0.4f});
    SpriteRenderer* faded = AddPicture("dark_framed", {1.1f, -0.5f}, "Default", 4);
    faded->SetColor({1, 0.5f, 0.5f, 0.5f});
    faded->transform()->SetLocalScale({-0.5f, 0.5f, 1});

    // The last of `frames` frames; copies blit resampled pictures from the second frame on.
    auto draw = [&](SceneRenderer::QuadPath path, int frames) {
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(target.get());
        {
            // The inner scope destroys the drawer and its textures before the renderer they belong
            // to.
            SceneRenderer drawer(software, path);
            for (int i = 0; i < frames; ++i) drawer.Draw(w.world(), SDL_Rect{0, 0, kWidth, kHeight});
            // Resampled copies must exist in exactly one case: the copies path after more than one
            // frame. This proves that the three draws below really take three different routes.
            EXPECT_EQ(drawer.textures().resampled() > 0, path == SceneRenderer::QuadPath::Copies && frames > 1);
        }
        SDL_RenderFlush(software);
        SDL_DestroyRenderer(software);
        return target;
    };
    // Counts pixels where some channel differs by more than 40. Rows are indexed by kWidth because
    // 32-bit rows have no padding.
    auto differing = [](const SurfacePtr& first, const SurfacePtr& second) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Uint8 a[3], b[3];
                SDL_GetRGB(static_cast<Uint32*>(first->pixels)[y * kWidth + x], first->format, &a[0], &a[1], &a[2]);
                SDL_GetRGB(static_cast<Uint32*>(second->pixels)[y * kWidth + x], second->format, &b[0], &b[1], &b[2]);
                count += std::abs(a[0] - b[0]) > 40 || std::abs(a[1] - b[1]) > 40 || std::abs(a[2] - b[2]) > 40;
            }
        }
        return count;
    };
    SurfacePtr triangles = draw(SceneRenderer::QuadPath::Triangles, 1);
    SurfacePtr scaled = draw(SceneRenderer::QuadPath::Copies, 1);
    SurfacePtr resampled = draw(SceneRenderer::QuadPath::Copies, 2);
    // Only the edges may round differently.
    EXPECT_LT(differing(triangles, scaled), kWidth * kHeight / 30);
    EXPECT_LT(differing(triangles, resampled), kWidth * kHeight / 30);
}

TEST_F(Offscreen, UiSharesTheScenePictures) {
    AddPicture("halves_rg", {0, 0.5f}, "Default", 0);
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    GameObject* box = GameObject::CreateUI("Icon", canvas->transform());
    box->rectTransform()->SetSizeDelta({400, 400}); // 100 output pixels at a quarter of 720
    // 200 units down are 50 pixels, so the icon is centred on y 140 and covers 90 to 190, just
    // below the sprite, which ends at 90.
    box->rectTransform()->SetAnchoredPosition({0, -200});
    auto* image = box->AddComponent<Image>();
    image->SetSprite(AssetCatalog::Of(w.world()).LoadNow<Sprite>("halves_rg.png"));
    UIDrawPass ui(w.world(), std::make_unique<CachedTextureSource>(scene->textures()));
    // Captures ui by reference, and the handler stays registered, so the world must not be stepped
    // after this test body ends.
    w.world().AddPhaseHandler(FramePhase::Render, [&] { ui.Draw(renderer, viewport); });
    w.Step();
    EXPECT_PIXEL(Pixel(135, 90 + 50), 255, 0, 0); // the UI copy, below the sprite
    EXPECT_PIXEL(Pixel(185, 90 + 50), 0, 255, 0);
    EXPECT_PIXEL(Pixel(135, 90 - 50), 255, 0, 0); // the sprite
    // The sprite and the icon are both drawn 100 pixels wide, so they share one raster in the
    // cache.
    EXPECT_EQ(scene->textures().size(), 1u);

    LogCapture log;
    SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* stranger = SDL_CreateSoftwareRenderer(other.get());
    // An SDL texture works only with the renderer that created it, so a request from another one
    // gets null. Asking twice shows that the error is logged once.
    CachedTextureSource source(scene->textures());
    EXPECT_EQ(source.Get(stranger, image->sprite()->texture()), nullptr);
    EXPECT_EQ(source.Get(stranger, image->sprite()->texture()), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "another renderer"), 1);
    SDL_DestroyRenderer(stranger);
}
