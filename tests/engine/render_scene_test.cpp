/*
 * Checks what the sprites and camera of a world become in a draw list: drawing order, who is
 * drawn, the visible area, quad corners, texture coordinates, fill and colour. Most tests change
 * components on the fixture's world and then rebuild the list through DrawnKeys or OnlyQuad, since
 * a change shows up only after another Build. Some step the world first, so that tweens, camera
 * following or destruction can run.
 */
#include "engine/camera/camera_follow.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer_material.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

/// A world with a camera at the origin and pictures of 100×100 pixels (1×1 unit).
class RenderScene : public ::testing::Test {
protected:
    RenderScene() {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        // This is half the height of the view, so the camera shows 7 units from bottom to top.
        camera->orthographicSize = 3.5f;
    }

    SpriteRenderer* AddSprite(const std::string& name, const char* layer = "Default", int order = 0,
                              Vector2 pixels = {100, 100}) {
        auto* renderer = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        auto texture = std::make_shared<Texture>(name, "", static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        // Each sprite gets a texture of its own, keyed by the sprite's name, so the batch list can
        // be read as a list of sprites. Sprites that tie on layer and order draw in creation
        // order, which makes the order of AddSprite calls part of a test.
        renderer->SetSprite(std::make_shared<Sprite>(texture));
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    /// The texture keys of the batches, in drawing order.
    std::vector<std::string> DrawnKeys() {
        // Rebuilds the list and keeps the resulting view for tests that look at the camera. It
        // stays empty when no camera can be used.
        view = scene.Build(w.world(), 16.0f / 9.0f);
        std::vector<std::string> keys;
        for (const DrawBatch& batch : scene.list().batches()) keys.push_back(batch.texture ? batch.texture->key() : "");
        return keys;
    }

    // Rebuilds the list first. The reference points into that list, so use it before the next
    // Build.
    const DrawQuad& OnlyQuad() {
        DrawnKeys();
        EXPECT_EQ(scene.list().quads().size(), 1u);
        return scene.list().quads().front();
    }

    // Declared first, so the world exists before the constructor body creates the camera and is
    // destroyed after the other members.
    Testing::TestWorld w;
    Camera* camera = nullptr;
    SceneDrawList scene;
    std::optional<SceneView> view;
};

// Rotations go through float arithmetic and rarely land on exact values, hence the tolerance.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
}

} // namespace

TEST_F(RenderScene, DrawsByLayerThenOrderThenCreation) {
    // Layer outranks order: the player at -5 still draws after the map at 10, and the background
    // at 100 comes first. The two map sprites at order 1 fall back on creation order.
    AddSprite("player", "Player", -5);
    AddSprite("map_high", "Map", 10);
    AddSprite("background", "Background", 100);
    AddSprite("map_low", "Map", 1);
    AddSprite("map_low_later", "Map", 1);
    AddSprite("effect", "Effect");
    EXPECT_EQ(DrawnKeys(),
              (std::vector<std::string>{"background", "map_low", "map_low_later", "map_high", "player", "effect"}));

    // Changing the layer or order takes effect in the next frame's list.
    GameObject::Find("background")->GetComponent<SpriteRenderer>()->SetSortingLayerName("Foreground");
    // 11 moves it just past map_high at 10, though still within the Map layer.
    GameObject::Find("map_low")->GetComponent<SpriteRenderer>()->SetSortingOrder(11);
    EXPECT_EQ(DrawnKeys(),
              (std::vector<std::string>{"map_low_later", "map_high", "map_low", "player", "effect", "background"}));
}

TEST_F(RenderScene, UnknownLayerDrawsOnDefaultAndWarnsOnce) {
    LogCapture log;
    AddSprite("map", "Map");
    AddSprite("typo", "Playr");
    AddSprite("typo_again", "Playr");
    AddSprite("default", "Default", 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown sorting layer \"Playr\": drawn on \"Default\""), 1);
    // The unknown name is kept as set; only the drawing falls back. Both misspelt sprites have
    // order 0, so they come before the Default sprite at order 5, and they share one warning.
    EXPECT_EQ(GameObject::Find("typo")->GetComponent<SpriteRenderer>()->sortingLayerName(), "Playr");
    EXPECT_EQ(DrawnKeys(), (std::vector<std::string>{"typo", "typo_again", "default", "map"}));
}

TEST_F(RenderScene, OnlyEnabledRenderersOnActiveObjectsWithASpriteDraw) {
    SpriteRenderer* hidden = AddSprite("hidden");
    SpriteRenderer* disabled = AddSprite("disabled");
    SpriteRenderer* destroyed = AddSprite("destroyed");
    AddSprite("empty")->SetSprite(nullptr);
    AddSprite("shown");
    hidden->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    GameObject::Destroy(destroyed->gameObject());
    // Checked before the world steps: a destroyed object must vanish from the very next list, not
    // one frame later.
    EXPECT_EQ(DrawnKeys(), (std::vector<std::string>{"shown"}));
    w.Step();
    hidden->gameObject()->SetActive(true);
    disabled->SetEnabled(true);
    // Back in creation order, although "shown" was the one that stayed visible throughout.
    EXPECT_EQ(DrawnKeys(), (std::vector<std::string>{"hidden", "disabled", "shown"}));
    // The four are hidden, disabled, empty and shown. A renderer without a sprite still counts,
    // while the destroyed one has left the registry.
    EXPECT_EQ(RenderRegistry::Of(w.world()).rendererCount(), 4u);
}

TEST_F(RenderScene, ViewFollowsTheMainCamera) {
    AddSprite("thing");
    camera->transform()->SetPosition({2, 1, -10});
    camera->backgroundColor = Color::black();
    DrawnKeys();
    ASSERT_TRUE(view);
    // The view is centred on the camera. Its half width is 3.5 × 16 / 9, about 6.22, so the left
    // edge lies near -4.22; the bottom is 1 - 3.5 = -2.5.
    EXPECT_NEAR(view->view.x, 2 - 3.5f * 16 / 9, 1e-4f);
    EXPECT_FLOAT_EQ(view->view.y, -2.5f);
    EXPECT_FLOAT_EQ(view->view.height, 7.0f);
    EXPECT_EQ(view->background, Color::black());

    // A later camera does not take over; the first one made does, while enabled.
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->orthographicSize = 1;
    // A height of 7 means the first camera is still in charge; the second would give 2 × 1 = 2, as
    // it does once the first is disabled.
    EXPECT_FLOAT_EQ(scene.Build(w.world(), 1)->view.height, 7.0f);
    camera->SetEnabled(false);
    EXPECT_FLOAT_EQ(scene.Build(w.world(), 1)->view.height, 2.0f);
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(scene.Build(w.world(), 1));
    // Without a usable camera the list is emptied too, so the quads of the previous frame cannot
    // be drawn again.
    EXPECT_TRUE(scene.list().quads().empty());
}

// Uses its own world instead of the fixture, whose camera would have been made first and so would
// decide the view.
TEST(RenderRig, TheCameraRigDecidesTheView) {
    Testing::TestWorld w;
    GameObject* rig = GameObject::Create("Main Camera");
    auto* follow = rig->AddComponent<CameraFollow>();
    auto* camera = rig->AddComponent<Camera>();
    Transform* target = GameObject::Create("Fighter")->transform();
    target->SetPosition({4, 1, 0});
    follow->orthographicSize = 3.5f;
    follow->SetFollow(target);
    // One step lets the follower pass its size to the camera and put it over the target.
    w.Step();
    EXPECT_EQ(camera->orthographicSize, 3.5f);
    SceneDrawList scene;
    std::optional<SceneView> view = scene.Build(w.world(), 16.0f / 9.0f);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->view.center(), (Vector2{4, 1}));
    EXPECT_EQ(view->view.size(), follow->viewRect().size());
}

TEST_F(RenderScene, TransformPlacesThePicture) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        bool flipX;
        Vector2 pivot;
        Vector2 bottomLeft, bottomRight, topLeft; // where the picture's corners land
    };
    // Corners are named by their place in the picture, not on screen, so a mirrored picture has
    // its bottom left on the right. A quarter turn maps (x, y) to (-y, x): (-0.5, -0.5) lands at
    // (0.5, -0.5). With the pivot at a quarter of the width, the left edge is 0.25 and the right
    // edge 0.75 away from x = 3; turning about y swaps the sides, giving 3.25 and 2.25. A turn
    // about y and a flip cancel out.
    const std::vector<Case> cases = {
        {"at rest", {1, 2, 0}, {}, {1, 1, 1}, false, {0.5f, 0.5f}, {0.5f, 1.5f}, {1.5f, 1.5f}, {0.5f, 2.5f}},
        {"scaled", {0, 0, 0}, {}, {2, 3, 1}, false, {0.5f, 0.5f}, {-1, -1.5f}, {1, -1.5f}, {-1, 1.5f}},
        {"turned a quarter about z",
         {0, 0, 0},
         {0, 0, 90},
         {1, 1, 1},
         false,
         {0.5f, 0.5f},
         {0.5f, -0.5f},
         {0.5f, 0.5f},
         {-0.5f, -0.5f}},
        {"flipped", {0, 0, 0}, {}, {1, 1, 1}, true, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {"turned about y mirrors",
         {0, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         false,
         {0.5f, 0.5f},
         {0.5f, -0.5f},
         {-0.5f, -0.5f},
         {0.5f, 0.5f}},
        {"turned and flipped",
         {0, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         true,
         {0.5f, 0.5f},
         {-0.5f, -0.5f},
         {0.5f, -0.5f},
         {-0.5f, 0.5f}},
        {"feet pivot", {0, 0, 0}, {}, {1, 1, 1}, false, {0.5f, 0}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, 1}},
        {"feet pivot turned about y",
         {3, 0, 0},
         {0, 180, 0},
         {1, 1, 1},
         false,
         {0.25f, 0},
         {3.25f, 0},
         {2.25f, 0},
         {3.25f, 1}},
    };
    // One renderer serves all cases, so each case has to set every property, or the previous one
    // would show through.
    SpriteRenderer* renderer = AddSprite("pic");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* t = renderer->transform();
        t->SetPosition(c.position);
        t->SetEulerAngles(c.euler);
        t->SetLocalScale(c.scale);
        renderer->SetFlipX(c.flipX);
        renderer->sprite()->SetPivot(c.pivot);
        const DrawQuad& quad = OnlyQuad();
        ExpectNear(quad.corners[0], c.bottomLeft);
        ExpectNear(quad.corners[1], c.bottomRight);
        // Corners run around the quad from the bottom left, so index 3 is the top left and index
        // 2, the top right, lies opposite index 0.
        ExpectNear(quad.corners[3], c.topLeft);
        // Mirroring moves the corners and leaves the texture coordinates alone. v grows downwards,
        // so the bottom edge is at 1.
        EXPECT_EQ(quad.u0, 0.0f);
        EXPECT_EQ(quad.vBottom, 1.0f);
    }
}

TEST_F(RenderScene, PixelsPerUnitSizesThePicture) {
    SpriteRenderer* renderer = AddSprite("wide", "Default", 0, {200, 50});
    const DrawQuad& quad = OnlyQuad();
    // Size is pixels divided by pixels per unit: 200 × 50 at 100 gives 2 × 0.5 units, and at 50 it
    // doubles to 4 × 1.
    ExpectNear(quad.corners[2] - quad.corners[0], {2, 0.5f});
    renderer->sprite()->SetPixelsPerUnit(50);
    ExpectNear(OnlyQuad().corners[2] - OnlyQuad().corners[0], {4, 1});

    LogCapture log;
    renderer->sprite()->SetPixelsPerUnit(0);
    // Zero cannot serve as a divisor, so it is refused with a warning and the earlier 50 stays.
    EXPECT_EQ(renderer->sprite()->pixelsPerUnit(), 50.0f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sprite wide: pixels per unit must be above zero"));
}

TEST_F(RenderScene, SlicedAndTiledFillTheirSize) {
    SpriteRenderer* panel = AddSprite("panel");
    panel->sprite()->SetBorder({25, 25, 25, 25});
    panel->SetDrawMode(SpriteDrawMode::Sliced);
    panel->SetSize({3, 2});
    DrawnKeys();
    // Borders on all four sides cut the picture into 3 × 3 parts. 25 pixels make 0.25 units, and
    // the corners keep that size while the panel grows: from (-1.5, -1) the first part ends at
    // (-1.25, -0.75).
    ASSERT_EQ(scene.list().quads().size(), 9u);
    ExpectNear(scene.list().quads().front().corners[0], {-1.5f, -1});
    ExpectNear(scene.list().quads().front().corners[2], {-1.25f, -0.75f});
    ExpectNear(scene.list().quads().back().corners[2], {1.5f, 1});

    // A tracer grows along y by its size, in tiles of the picture's height.
    panel->sprite()->SetBorder({});
    panel->SetDrawMode(SpriteDrawMode::Tiled);
    panel->SetSize({0.3f, 2.5f});
    DrawnKeys();
    // A height of 2.5 over tiles 1 unit high takes two full tiles and a half one. The last stops
    // at v = 0.5, showing the lower half of the picture, and the width of 0.3 fits in one column.
    ASSERT_EQ(scene.list().quads().size(), 3u);
    EXPECT_NEAR(scene.list().quads()[2].vTop, 0.5f, 1e-5f);
    ExpectNear(scene.list().quads()[2].corners[2], {0.15f, 1.25f});

    LogCapture log;
    panel->SetSize({0.3f, 5000});
    DrawnKeys();
    DrawnKeys();
    // 5000 units would need 5000 tiles, so the panel falls back to a single quad. Two builds give
    // one warning, not one per frame.
    EXPECT_EQ(scene.list().quads().size(), 1u);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "too many tiles"), 1);
}

TEST_F(RenderScene, FlashPropertyDrawsTheWhiteShape) {
    SpriteRenderer* crate = AddSprite("crate");
    auto* material = crate->gameObject()->AddComponent<RendererMaterial>();
    DrawnKeys();
    EXPECT_EQ(scene.list().batches()[0].fill, DrawFill::Picture);
    material->SetInt(SpriteRenderer::kFlashProperty, 1);
    DrawnKeys();
    EXPECT_EQ(scene.list().batches()[0].fill, DrawFill::Silhouette);
    // Written as a literal where the constant was used above, so the test also pins the property's
    // name.
    material->SetInt("_BeAttack", 0);
    DrawnKeys();
    EXPECT_EQ(scene.list().batches()[0].fill, DrawFill::Picture);
}

TEST_F(RenderScene, FadeAndTintDriveTheDrawnColour) {
    SpriteRenderer* sprite = AddSprite("ghost");
    sprite->SetColor({1, 0, 0, 1});
    Tween::Fade(sprite, 0.0f, 0.1f);
    w.Step(6);
    // The fade changes alpha alone; the red set before it stays.
    EXPECT_EQ(OnlyQuad().color, (Color{1, 0, 0, 0}));
    Tween::Tint(sprite, Color{0, 0, 1, 0.5f}, 0.1f);
    w.Step(6);
    // The tint replaces all four channels, so its alpha of 0.5 also brings the faded sprite back.
    EXPECT_EQ(OnlyQuad().color, (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);
}
