/*
 * Checks the fighters' portraits, the templates named RoleSpine_ plus a fighter's suffix, from
 * their data up to their pixels. The first test instantiates each portrait in a bare content world
 * and looks at its parts. The others share a scene with save data and a canvas, whose Show loads a
 * portrait, gives it a gun and steps the world until the load has come through. They then compare
 * the controller's gun picture with the skeleton's own draw list, record the order of the painted
 * quads, and read back pixels from an offscreen render. Stepping is what moves loads and
 * animations on, so positions are read after a step.
 */
#include "content_world.h"

#include "battle/presentation/role_spine_controller.h"
#include "content/role_spine.h"
#include "data/save/data_mgr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "support/recording_painter.h"
#include "support/save_run.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

using Scrapfur::RoleSpineController;
using Scrapfur::Content::RoleSpineLayout;

namespace {

/// A run with save data, the game's content and one canvas, for portraits that show guns.
struct PortraitScene {
    // The run starts first because the catalogue belongs to its world. The canvas comes last and
    // must exist before Show, which hangs portraits under it.
    PortraitScene() {
        run.Start();
        Scrapfur::Content::RegisterAll(catalog());
        canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    }
    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(run.world().world()); }

    /// The portrait of `res` at `x` from the canvas's middle, holding gun `weaponID` as the player.
    RoleSpineController* Show(const std::string& res, float x, int weaponID, float scale = 1) {
        // The callback writes through references to this call's locals, so the load has to finish
        // within the steps below. If it has not run by then the result is null, which the tests
        // assert against.
        Engine::Ref<RoleSpineController> shown;
        VantaFramework::Korvo::Asset()->LoadTemplateAsync("RoleSpine/RoleSpine_" + res, canvas->transform(),
                                                          [&](Engine::GameObject* go) {
                                                              shown = go->GetComponent<RoleSpineController>();
                                                              go->rectTransform()->SetAnchoredPosition({x, 0});
                                                              shown->SetScale(scale);
                                                              shown->SetWeaponSkin(weaponID, true);
                                                          });
        run.world().Step(3);
        return shown.get();
    }

    Testing::SaveRun run;
    Engine::Canvas* canvas = nullptr;
};

// The draw list holds what the skeleton currently shows, so a slot with nothing drawn gives null.
// The result points into that list; fetch it again after each step rather than keeping it.
const Engine::SkeletonDrawItem* Drawn(const Engine::SkeletonAnimation& skeleton, const std::string& slot) {
    const int index = skeleton.skeletonData()->FindSlot(slot);
    for (const auto& item : skeleton.drawList()) {
        if (item.slot == index) return &item;
    }
    return nullptr;
}

} // namespace

TEST(RoleSpineContent, EveryFighterHasAPortraitThatNamesItself) {
    // Captures from before the world is built, so errors logged while the content registers count
    // as well.
    Engine::LogCapture log;
    Testing::ContentWorld content;
    const auto fighters = Testing::FighterSuffixes();
    ASSERT_EQ(fighters.size(), 24u);
    for (size_t i = 0; i < fighters.size(); ++i) {
        const std::string& res = fighters[i];
        Engine::GameObject* made = content.Make("RoleSpine/RoleSpine_" + res + ".prefab");
        ASSERT_NE(made, nullptr) << res;
        EXPECT_EQ(made->name(), "RoleSpine_" + res);
        auto* portrait = made->GetComponent<RoleSpineController>();
        ASSERT_NE(portrait, nullptr) << res;
        EXPECT_EQ(portrait->m_RoleID, static_cast<int>(i) + 1) << res; // the table lists ids in order
        // Seventeen entries cover indices 0 to 16; the gun test below goes through ids 1 to 16.
        EXPECT_EQ(portrait->gunPos.size(), 17u) << res;
        EXPECT_NE(portrait->imgGun.get(), nullptr) << res;
        EXPECT_NE(portrait->btnClick.get(), nullptr) << res;
        ASSERT_NE(portrait->skeleton(), nullptr) << res;
        const auto& data = *portrait->skeleton()->skeletonData();
        EXPECT_NE(data.FindAnimation("default"), nullptr) << res;
        EXPECT_NE(data.FindAnimation("click"), nullptr) << res;
        EXPECT_EQ(portrait->skeleton()->CurrentAnimation(0), "default") << res;
    }
    EXPECT_EQ(Testing::Errors(log), std::vector<std::string>{});
}

// The gun picture stands where the skeleton itself would draw that gun, turned like it, with both
// hands on it, at rest and half way through the click reaction (arm raised, body in the air). The
// follower takes the bone's place and turn but not the body's squash, a few units at most.
TEST(RoleSpineContent, EachGunStaysInTheHands) {
    PortraitScene scene;
    for (const char* res : {"Fox", "Elephant", "Mouse"}) {
        RoleSpineController* portrait = scene.Show(res, 0, 0);
        ASSERT_NE(portrait, nullptr);
        Engine::SkeletonAnimation& skeleton = *portrait->skeleton();
        ASSERT_EQ(portrait->gunPos.size(), 17u);
        for (int id = 1; id < 17; ++id) {
            portrait->SetWeaponSkin(id, false);
            // The skeleton draws the same gun in its own slot, to compare with.
            skeleton.SetAttachment("gun", fmt::format("gun{:02d}", id));
            // The previous gun's round ended by starting a click reaction, so the portrait is put
            // back to its idle before the first measurement.
            portrait->PlayDefaultAni();
            struct Moment {
                int frames;
                float offBy;    // canvas units
                float turnedBy; // degrees
            };
            // Frames count from the last animation started: 2 into the idle, then 15 into the
            // click reaction begun at the end of the first pass. The order of the two moments
            // therefore matters. The tolerance is tight at rest and wider where the body squashes.
            for (Moment m : {Moment{2, 0.01f, 0.01f}, Moment{15, 5, 2}}) {
                SCOPED_TRACE(fmt::format("{} gun {} after {} frames", res, id, m.frames));
                scene.run.world().Step(m.frames);
                const auto* gun = Drawn(skeleton, "gun");
                ASSERT_NE(gun, nullptr);
                Engine::Transform* picture = portrait->imgGun->transform();
                Engine::Vector3 centre = picture->position();
                EXPECT_NEAR(centre.x, gun->world.translation().x, m.offBy);
                EXPECT_NEAR(centre.y, gun->world.translation().y, m.offBy);
                // The two angles may differ by a whole turn and still agree: 350 against -10
                // leaves 360, whose remainder is 0.
                EXPECT_NEAR(std::remainder(picture->eulerAngles().z - gun->world.rotation(), 360.0f), 0, m.turnedBy);
                // Turning a hand's offset back by the gun's rotation gives its place along and
                // across the gun. With the gun at 90 degrees, an offset of (0, 30) becomes (30,
                // 0), which is along the barrel's axis.
                const float turn = -gun->world.rotation() * Engine::Mathf::Deg2Rad;
                // Half the gun's extent, brought to the canvas units the offsets are in, since
                // those are measured from its centre.
                const Engine::Vector2 half =
                    gun->size * (0.5f * Engine::Sprite::kPixelsPerUnit * RoleSpineLayout::kSkeletonScale);
                for (const char* hand : {"handFar", "handNear"}) {
                    const auto* item = Drawn(skeleton, hand);
                    ASSERT_NE(item, nullptr) << hand;
                    Engine::Vector2 d = item->world.translation() - gun->world.translation();
                    Engine::Vector2 along{d.x * std::cos(turn) - d.y * std::sin(turn),
                                          d.x * std::sin(turn) + d.y * std::cos(turn)};
                    EXPECT_LT(std::abs(along.x), half.x) << hand;
                    EXPECT_LT(std::abs(along.y), half.y) << hand;
                }
                // Started after the checks, so that the next moment's frames fall inside the
                // reaction.
                portrait->PlayInteractiveAni();
            }
        }
        Engine::GameObject::Destroy(portrait->gameObject());
    }
}

TEST(RoleSpineContent, APortraitOnACanvasDrawsItsSkeletonThenItsGun) {
    Engine::LogCapture log;
    PortraitScene scene;
    RoleSpineController* portrait = scene.Show("Fox", 0, 7);
    ASSERT_NE(portrait, nullptr);
    Testing::RecordingPainter painter;
    painter.PaintTree(scene.canvas->gameObject());
    const size_t slots = portrait->skeleton()->drawList().size();
    // Keeps the loop below from passing on a nearly empty skeleton.
    ASSERT_GT(slots, 10u);
    // Every visible slot, then the gun, then the invisible touch area.
    ASSERT_EQ(painter.quads.size(), slots + 2);
    for (size_t i = 0; i < slots; ++i) {
        EXPECT_EQ(painter.quads[i].graphic, portrait->skeleton()->GetComponent<Engine::SkeletonGraphic>());
        EXPECT_FALSE(painter.quads[i].picture.empty());
        for (Engine::Vector2 corner : painter.quads[i].corners) {
            // The portrait stands at the middle of a 1280 by 720 screen, (640, 360), so every
            // corner must stay within half the portrait's size of that point.
            EXPECT_LT(std::abs(corner.x - 640), RoleSpineLayout::kSize.x / 2);
            EXPECT_LT(std::abs(corner.y - 360), RoleSpineLayout::kSize.y / 2);
        }
    }
    EXPECT_EQ(painter.quads[slots].picture, "GunIcon/gun07");
    EXPECT_EQ(painter.quads[slots + 1].color.a, 0);
    EXPECT_EQ(Testing::Errors(log), std::vector<std::string>{});
}

// A row of portraits drawn through the UI pass on SDL's software renderer. The picture is left in
// the test temp folder as portraits.png (docs/art/portraits.png is a copy).
TEST(RoleSpineContent, ARowOfPortraitsWithGunsDrawsOffscreen) {
    PortraitScene scene;
    // Show gives each gun as the player holds it, so the save must have gun 12 unlocked and fully
    // upgraded before the Panda takes it.
    Scrapfur::DataMgr::weapon().UnlockWeapon(12);
    Scrapfur::DataMgr::weapon().UpgradeWeaponToMax(12);
    struct Shown {
        const char* res;
        int gun;
    };
    const std::vector<Shown> row{{"Fox", 1}, {"Hedgehog", 3}, {"Elephant", 8}, {"Panda", 12}, {"Frog", 16}};
    constexpr float kScale = 0.75f;
    // Offsets from the middle: -500, -265, -30, 205 and 440, which are screen x 140 to 1080.
    auto Column = [](size_t i) { return -500 + 235 * static_cast<float>(i); };
    std::vector<RoleSpineController*> portraits;
    for (size_t i = 0; i < row.size(); ++i) {
        portraits.push_back(scene.Show(row[i].res, Column(i), row[i].gun, kScale));
        ASSERT_NE(portraits.back(), nullptr) << row[i].res;
    }
    scene.run.world().Step(20); // into the idle loop

    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which the pixel
    // check below relies on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        // The inner block ends the texture cache and the draw pass before the renderer they use is
        // destroyed.
        Engine::TextureCache textures(renderer);
        Engine::UIDrawPass pass(scene.run.world().world(), std::make_unique<Engine::CachedTextureSource>(textures));
        SDL_SetRenderDrawColor(renderer, 58, 96, 140, 255);
        SDL_RenderClear(renderer);
        pass.Draw(renderer, {0, 0, 1280, 720});
        // SDL may batch draw commands; flushing carries them into the surface before its pixels
        // are read.
        SDL_RenderFlush(renderer);
    }
    std::filesystem::path png = std::filesystem::path(testing::TempDir()) / "portraits.png";
    // Saved ahead of the pixel checks, so the picture is there to look at when one of them fails.
    EXPECT_EQ(IMG_SavePNG(surface, png.string().c_str()), 0) << IMG_GetError();

    // Compares with the clear colour set above, so the two must change together. Rows count down
    // from the top and are pitch bytes apart, which can be more than width times 4.
    auto background = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return p[0] == 58 && p[1] == 96 && p[2] == 140;
    };
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(row[i].res);
        // The body a little above the feet, and the middle of the gun.
        const float x = 640 + Column(i);
        // Measured upwards from the screen's bottom: from the middle at 360 down to the portrait's
        // lower edge, then up by kFeet, both scaled.
        const float feet = 360 - kScale * (RoleSpineLayout::kSize.y / 2 - RoleSpineLayout::kFeet);
        // UI y grows upwards and surface rows grow downwards, hence the subtraction: a height of
        // 400 is row 320.
        EXPECT_FALSE(background(static_cast<int>(x), 720 - static_cast<int>(feet + 100)));
        Engine::Vector3 gun = portraits[i]->imgGun->transform()->position();
        EXPECT_FALSE(background(static_cast<int>(gun.x), 720 - static_cast<int>(gun.y)));
    }
    // The software renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
