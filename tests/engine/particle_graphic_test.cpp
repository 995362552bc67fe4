#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/scene_draw_list.h"
#include "engine/ui/particle_graphic.h"
#include "support/recording_painter.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Engine;
using namespace UIScene;
using Testing::RecordingPainter;

namespace {

/// A particle at `at` (simulation space) of `size`, alive for a while.
Particle At(Vector2 at, float size, Color color = Color::white()) {
    Particle p;
    p.position = {at.x, at.y, 0};
    p.startSize = size;
    p.startColor = color;
    p.startLifetime = p.remainingLifetime = 5;
    return p;
}

/// An emitter on a canvas that only shows the particles a test sets.
struct Emitter {
    Emitter(Transform* parent, Vector2 offset, ParticleSpace space = ParticleSpace::Local) {
        go = Box("Eft_Coin", parent, offset, {100, 100});
        system = go->AddComponent<ParticleSystem>();
        system->main.simulationSpace = space;
        system->main.playOnAwake = false;
        system->Stop();
        graphic = go->AddComponent<ParticleGraphic>();
    }
    void Set(std::vector<Particle> particles) { system->SetParticles(particles); }

    GameObject* go;
    ParticleSystem* system;
    ParticleGraphic* graphic;
};

std::vector<RecordingPainter::Quad> Paint(const ParticleGraphic& graphic) {
    RecordingPainter recorder;
    graphic.Paint(recorder, 1);
    return recorder.quads;
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

// Local particles sit in the emitter's space, which the canvas scales with the window: at 1.5 times
// the reference height every position and size is 1.5 times as large, around the same spot.
TEST(ParticleGraphic, LocalParticlesKeepTheirPlaceAndSizeOnTheCanvasAtAnyWindowSize) {
    struct Case {
        Vector2 screen;
        float scale;
    };
    for (const Case& c : {Case{{1280, 720}, 1}, Case{{1920, 1080}, 1.5f}, Case{{2560, 1080}, 1.5f}}) {
        SCOPED_TRACE(c.screen.x);
        Scene scene(c.screen);
        Emitter emitter(scene.root(), {200, -100});
        emitter.system->sprite = std::make_shared<Sprite>(std::make_shared<Texture>("coin", "", 64, 64));
        emitter.Set({At({0, 0}, 40), At({50, 20}, 20, {1, 0, 0, 0.5f})});
        auto quads = Paint(*emitter.graphic);
        ASSERT_EQ(quads.size(), 2u);
        const Vector2 middle = c.screen * 0.5f;
        const Vector2 emitterAt = middle + Vector2{200, -100} * c.scale;
        ExpectNear(quads[0].corners[0], emitterAt + Vector2{-20, -20} * c.scale);
        ExpectNear(quads[0].corners[2], emitterAt + Vector2{20, 20} * c.scale);
        ExpectNear(quads[1].corners[0], emitterAt + Vector2{40, 10} * c.scale);
        EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 0.5f}));
    }
}

TEST(ParticleGraphic, WorldParticlesAreInScreenPixelsAndTakeTheGraphicsTint) {
    Scene scene;
    Emitter emitter(scene.root(), {-300, 0}, ParticleSpace::World);
    emitter.go->transform()->SetLocalScale({2, 2, 1});
    emitter.graphic->SetColor({1, 1, 1, 0.5f});
    emitter.Set({At({100, 600}, 30)});
    auto quads = Paint(*emitter.graphic);
    ASSERT_EQ(quads.size(), 1u);
    // Without a picture, a disc 30 pixels across.
    EXPECT_TRUE(quads[0].picture.empty());
    EXPECT_EQ(quads[0].corners.size(), 12u);
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (Vector2 corner : quads[0].corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    ExpectNear(low, {85, 85 + 500}, 0.3f);
    ExpectNear(high, {115, 115 + 500}, 0.3f);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
}

// The world's camera sees world units, not screen pixels: a system shown by the UI stays out of the
// world's pass, and one without a graphic stays in it.
TEST(ParticleGraphic, TheWorldsPassLeavesOutSystemsTheUIDraws) {
    Scene scene;
    GameObject::Create("Camera")->AddComponent<Camera>();
    Emitter shown(scene.root(), {});
    shown.Set({At({0, 0}, 1)});
    auto* plain = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    plain->main.playOnAwake = false;
    plain->Stop();
    std::vector<Particle> one{At({0, 0}, 1), At({1, 0}, 1)};
    plain->SetParticles(one);
    SceneDrawList list;
    ASSERT_TRUE(list.Build(scene.world.world(), 16.0f / 9.0f));
    EXPECT_EQ(list.list().quads().size(), 2u);
    EXPECT_TRUE(shown.system->drawnByUI());
    EXPECT_FALSE(plain->drawnByUI());
}

// Drawn in sibling order, so the fly-in shows above the panel before it and below the one after.
TEST(ParticleGraphic, DrawsInSiblingOrderBetweenPanels) {
    Scene scene;
    ImageBox("Panel", scene.root(), {}, {400, 300});
    Emitter emitter(scene.root(), {});
    emitter.Set({At({0, 0}, 40)});
    ImageBox("Tip", scene.root(), {0, 200}, {200, 60});
    RecordingPainter recorder;
    recorder.PaintTree(scene.root()->gameObject());
    ASSERT_EQ(recorder.quads.size(), 3u);
    EXPECT_EQ(recorder.quads[0].graphic->name(), "Panel");
    EXPECT_EQ(recorder.quads[1].graphic, emitter.graphic);
    EXPECT_EQ(recorder.quads[2].graphic->name(), "Tip");
}

// The picture loads when first drawn, keeps its aspect (48×32: 1.5 times as wide as high), and goes
// back to the catalogue with the graphic.
TEST(ParticleGraphic, ShowsItsPictureLoadedOnFirstDrawAndReleasedWithIt) {
    Scene scene;
    AssetCatalog& catalog = AssetCatalog::Of(scene.world.world());
    catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
    Emitter emitter(scene.root(), {});
    emitter.graphic->pictureKey = "UI/badge";
    auto badge = catalog.LoadNow<Sprite>("UI/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(catalog.ReferenceCount(badge.get()), 1);
    emitter.Set({At({0, 0}, 20), At({10, 0}, 20)});
    auto quads = Paint(*emitter.graphic);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].picture, "UI/badge");
    ExpectNear(quads[0].corners[0], Vector2{640, 360} + Vector2{-15, -10});
    ExpectNear(quads[0].corners[2], Vector2{640, 360} + Vector2{15, 10});
    Paint(*emitter.graphic);
    EXPECT_EQ(catalog.ReferenceCount(badge.get()), 2); // loaded once
    GameObject::Destroy(emitter.go);
    scene.world.Step();
    EXPECT_EQ(catalog.ReferenceCount(badge.get()), 1);
    catalog.Release(badge.get());
}
