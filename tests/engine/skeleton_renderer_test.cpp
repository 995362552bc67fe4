/*
 * Tests how a skeleton in the world becomes quads and batches in the scene's draw list. The
 * fixture puts a skeleton and its renderer on one object beside a camera; UsePictures installs a
 * loader that makes sprites on request, and Draw rebuilds the list from the world. Tests compare
 * corners, colours, fill and order, and count the loader's calls to show that pictures are kept
 * between draws. The loader is installed by each test, because one of them needs to draw before
 * there is a source.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/picture_source.h"
#include "engine/render/renderer_material.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/skeleton_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A body at the root and an arm turned a quarter at (1, 0) holding a hand; the hand's picture
// ("P/none") is one the source does not have.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1, "rotation": 90}],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "ff000080"},
    {"name": "hand", "bone": "arm", "attachment": "hand"}
  ],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"picture": "P/body", "width": 1, "height": 2}},
    "arm": {"arm": {"picture": "P/arm", "x": 0.5, "width": 1, "height": 0.5}},
    "hand": {"hand": {"picture": "P/none", "width": 0.2, "height": 0.2}}}}]
})";

class SkeletonRendererTest : public ::testing::Test {
protected:
    SkeletonRendererTest() {
        GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 3.5f;
        GameObject* go = GameObject::Create("fighter");
        skeleton = go->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(SkeletonData::Parse(kSkeleton, "test"));
        renderer = go->AddComponent<SkeletonRenderer>();
        renderer->SetSortingLayerName("Player");
    }

    void UsePictures() {
        PictureSource::Of(w.world()).SetLoader([this](const std::string& key) -> std::shared_ptr<Sprite> {
            // Counted before the missing picture is turned away, so a repeated request for it
            // would show as well.
            ++loads[key];
            if (key == "P/none") return nullptr;
            // The texture's 100×50 pixels match none of the attachments' proportions, so the
            // expected corners can only come from the attachment sizes.
            return std::make_shared<Sprite>(std::make_shared<Texture>(key, "", 100, 50));
        });
    }

    // Returns the list that scene owns and refills, so quads taken from an earlier call must be
    // read before drawing again.
    const DrawList& Draw() {
        scene.Build(w.world(), 16.0f / 9.0f);
        return scene.list();
    }

    Testing::TestWorld w;
    SkeletonAnimation* skeleton = nullptr;
    SkeletonRenderer* renderer = nullptr;
    SceneDrawList scene;
    std::map<std::string, int> loads;
};

void ExpectCorners(const DrawQuad& quad, std::array<Vector2, 4> expected) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.corners[i].x, expected[i].x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(quad.corners[i].y, expected[i].y, 1e-4f) << "corner " << i;
    }
}

} // namespace

// The body is 1×2 about the origin, giving corners at ±0.5 and ±1. The arm's bone stands at (1, 0)
// turned 90°, so its picture's centre is (1, 0.5); its corner (-0.5, -0.25) turns to (0.25, -0.5)
// and lands on (1.25, 0).
TEST_F(SkeletonRendererTest, EachPictureIsAQuadOfItsAttachmentInSlotOrder) {
    UsePictures();
    const DrawList& list = Draw();
    ASSERT_EQ(list.quads().size(), 2u) << "the picture the source lacks is left out";
    // The two pictures have different textures, which cannot share a batch.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture->key(), "P/body");
    EXPECT_EQ(list.batches()[1].texture->key(), "P/arm");
    // Corners bottom-left, bottom-right, top-right, top-left of the picture, the whole texture.
    const DrawQuad& body = list.quads()[0];
    ExpectCorners(body, {Vector2{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}});
    EXPECT_EQ(body.u0, 0);
    EXPECT_EQ(body.u1, 1);
    EXPECT_EQ(body.vTop, 0);
    EXPECT_EQ(body.vBottom, 1);
    // The arm's picture lies along the turned bone, centred half a unit out, in the slot colour.
    ExpectCorners(list.quads()[1], {Vector2{1.25f, 0}, {1.25f, 1}, {0.75f, 1}, {0.75f, 0}});
    EXPECT_EQ(list.quads()[1].color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(list.batches()[0].fill, DrawFill::Picture);

    // A second draw with nothing changed, to show that the loader is not asked again.
    Draw();
    EXPECT_EQ(loads, (std::map<std::string, int>{{"P/arm", 1}, {"P/body", 1}, {"P/none", 1}}))
        << "each picture asked for once, a missing one too";
}

TEST_F(SkeletonRendererTest, FollowsTheObjectMirroredAndFlashesWhole) {
    UsePictures();
    Transform* t = skeleton->transform();
    t->SetPosition({2, 1, 0});
    t->SetLocalEulerAngles({0, 180, 0});
    // Moves no time on, but poses the skeleton again so that the new position and rotation reach
    // its draw items.
    skeleton->Advance(0);
    const DrawList& list = Draw();
    ASSERT_EQ(list.quads().size(), 2u);
    // Turned about the vertical axis: the picture's left edge lands on the right.
    ExpectCorners(list.quads()[0], {Vector2{2.5f, 0}, {1.5f, 0}, {1.5f, 2}, {2.5f, 2}});
    // Mirroring negates x before the object's position is added: the arm's corner (1.25, 0)
    // becomes (-1.25 + 2, 0 + 1), or (0.75, 1).
    ExpectCorners(list.quads()[1], {Vector2{0.75f, 1}, {0.75f, 2}, {1.25f, 2}, {1.25f, 1}});

    // One property on the object's material turns the fill of the body and the arm alike to a
    // silhouette.
    skeleton->gameObject()->AddComponent<RendererMaterial>()->SetInt(SpriteRenderer::kFlashProperty, 1);
    for (const DrawBatch& batch : Draw().batches()) EXPECT_EQ(batch.fill, DrawFill::Silhouette) << batch.texture->key();
}

TEST_F(SkeletonRendererTest, DrawsAmongSpritesByLayerAndOrder) {
    UsePictures();
    auto sprite = [](const char* name, int order) {
        auto* s = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        // The texture's key is the sprite's name, so the batches' keys spell out the drawing
        // order.
        s->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(name, "", 10, 10)));
        s->SetSortingLayerName("Player");
        s->SetSortingOrder(order);
    };
    sprite("behind", -1);
    sprite("before", 1);
    std::vector<std::string> keys;
    for (const DrawBatch& batch : Draw().batches()) keys.push_back(batch.texture->key());
    // The skeleton's pictures stay together in slot order, between the sprites of order -1 and 1
    // on the same layer.
    EXPECT_EQ(keys, (std::vector<std::string>{"behind", "P/body", "P/arm", "before"}));
}

TEST_F(SkeletonRendererTest, WithoutAPictureSourceNothingIsLoadedOrDrawn) {
    // Drawing without a source must not mark the pictures as missing, or the second draw would
    // stay empty.
    EXPECT_TRUE(Draw().quads().empty());
    UsePictures();
    EXPECT_EQ(Draw().quads().size(), 2u) << "a source set later is used";
}
