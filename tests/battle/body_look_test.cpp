// How the fighter and zombie bodies look: drawn through their skeletons, headless, from the
// skeletons' draw lists.
#include "weapon_scene.h"

#include "battle/presentation/role_effect_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/skeleton_renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace WeaponScene;
using Scrapfur::Gun;
using Scrapfur::Zombie;

const SkeletonAnimation* Look(const Component* body) {
    return body->gameObject()->GetComponentInChildren<SkeletonAnimation>();
}

/// Where the picture is in the draw list, -1 when it is not drawn.
int IndexOf(const SkeletonAnimation* look, const std::string& picture) {
    const auto& items = look->drawList();
    for (size_t i = 0; i < items.size(); ++i) {
        // Pictures are compared by name, and the first match wins. Items are listed in drawing
        // order, so a smaller index lies further back.
        if (*items[i].picture == picture) return static_cast<int>(i);
    }
    return -1;
}

/// A world point in the picture's centred rectangle.
Vector2 InPicture(const SkeletonDrawItem& item, Vector2 world) {
    // Inverts the item's transform by hand: the translation is taken off, then the 2x2 part is
    // undone through its determinant. With a and d at 2 and b and c at 0 the determinant is 4, and
    // a world offset of (1, 0) becomes (0.5, 0). A negative determinant, as in a mirrored fighter,
    // works too, but zero would divide by zero.
    const Affine2D& m = item.world;
    const Vector2 d = world - m.translation();
    const float det = m.determinant();
    return {(m.d * d.x - m.c * d.y) / det, (m.a * d.y - m.b * d.x) / det};
}

// One fighter's weapon. With rocket set, the gun from id is swapped for the launcher after the
// fighter is made, and the id serves just to create him.
struct GunCase {
    int id;
    int gunLv;
    bool rocket = false;
};

TEST(FighterLookTest, EveryGunIsDrawnBetweenTheHandsWithTheMuzzleAtTheBarrelsEnd) {
    Arena arena(Scrapfur::GameModelType::Team);
    std::vector<GunCase> cases{{1, 0, true}};
    // The launcher sits at index 0, so gun n is at index n. Odd guns get level 0 and even ones
    // level 5, which covers both looks without doubling the cases.
    for (int id = 1; id <= 16; ++id) cases.push_back({id, id % 2 ? 0 : 5});
    std::vector<Role*> fighters;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Spaces the 17 fighters 3 m apart, from x -24 to 24.
        Role* role = arena.Fighter({.name = "F" + std::to_string(i),
                                    .position = {i * 3.0f - 24, 0},
                                    .team = TeamType::Blue,
                                    .weaponId = cases[i].id,
                                    .gunLv = cases[i].gunLv});
        if (cases[i].rocket) role->gun->GetRPG();
        // Fighters at odd indices face left, so the checks below also run on mirrored skeletons.
        if (i % 2) role->SetLookDir({-1, 0});
        fighters.push_back(role);
    }
    arena.StepSeconds(0.2); // the pictures load on a later frame
    for (size_t i = 0; i < cases.size(); ++i) {
        const GunCase& c = cases[i];
        SCOPED_TRACE("gun " + std::to_string(c.rocket ? 0 : c.id) + " level " + std::to_string(c.gunLv));
        const Gun* gun = fighters[i]->gun.get();
        const SkeletonAnimation* look = Look(fighters[i]);
        ASSERT_TRUE(gun->skin->sprite());
        const std::string& picture = gun->skin->sprite()->key();
        // The picture with the ending _1 belongs to level 5 guns; the launcher keeps its own
        // picture.
        EXPECT_EQ(picture.ends_with("_1"), c.gunLv == 5 && !c.rocket);
        const int drawn = IndexOf(look, picture);
        ASSERT_GE(drawn, 0);
        // The far hand must come before the gun in the list and the near hand after it, so the gun
        // looks held.
        EXPECT_GT(drawn, IndexOf(look, "RoleArt/Fox/hand_far"));
        EXPECT_LT(drawn, IndexOf(look, "RoleArt/Fox/hand"));
        EXPECT_FALSE(gun->skin->enabled()) << "drawn once, by the skeleton";

        const SkeletonDrawItem& item = look->drawList()[static_cast<size_t>(drawn)];
        const Texture& texture = *gun->skin->sprite()->texture();
        EXPECT_NEAR(item.size.x, texture.width() / Sprite::kPixelsPerUnit, 1e-4f) << "at the picture's own size";
        EXPECT_NEAR(item.size.y, texture.height() / Sprite::kPixelsPerUnit, 1e-4f);
        // The mount is the skin's offset from the gun bone. Sending it through the bone's
        // transform gives the centre the item must have in the skeleton's own space, free of where
        // the fighter stands or faces.
        const Vector2 mount = Vector2(gun->skin->transform()->localPosition());
        const Vector2 centre = look->BoneTransform("gun")->Apply(mount);
        EXPECT_NEAR(item.local.tx, centre.x, 1e-4f) << "where the table mounts it on the gun bone";
        EXPECT_NEAR(item.local.ty, centre.y, 1e-4f);
        // The art draws the tip of the barrel at the table's muzzle, seen from the mount.
        const Vector2 tip = Vector2(gun->fireRoot->localPosition()) - mount;
        // The world position of the fire point is brought back into the picture's rectangle, where
        // it can be compared with the table's offset for either facing. The last check keeps the
        // muzzle within the picture's width.
        const Vector2 muzzle = InPicture(item, Vector2(gun->firePoint->position()));
        EXPECT_NEAR(muzzle.x, tip.x, 0.02f);
        EXPECT_NEAR(muzzle.y, tip.y, 0.02f);
        EXPECT_LE(std::fabs(muzzle.x), item.size.x / 2);
    }
}

TEST(FighterLookTest, TheGunFallsOnItsOwnAtDeathAndIsBackInTheHandsAfterRebirth) {
    Arena arena(Scrapfur::GameModelType::Team);
    Role* role = arena.Fighter({.name = "Fox", .team = TeamType::Blue});
    arena.StepSeconds(0.2);
    // The name is kept as a copy, so the later searches look for the same picture whatever happens
    // to the gun's sprite in between.
    const std::string picture = role->gun->skin->sprite()->key();
    role->Dead(nullptr, role->transform()->position());
    arena.Step();
    // Two things must change together at death: the skeleton drops the gun and the gun's own
    // renderer takes over. If just one did, the gun would vanish or be drawn twice.
    EXPECT_EQ(IndexOf(Look(role), picture), -1);
    EXPECT_TRUE(role->gun->skin->enabled()) << "the picture lying on the floor draws itself";
    role->Rebirth();
    // Waits as after the first spawn, giving the picture time to return to the skeleton.
    arena.StepSeconds(0.2);
    EXPECT_GE(IndexOf(Look(role), picture), 0);
    EXPECT_FALSE(role->gun->skin->enabled());
}

TEST(FighterLookTest, TheMuzzleFlashShowsOnlyAfterAShot) {
    Arena arena(Scrapfur::GameModelType::Team);
    Role* role = arena.Fighter({.name = "Fox", .team = TeamType::Blue});
    // A second of rest lets anything from the spawn settle, so a flash seen here could not be
    // blamed on start-up.
    arena.StepSeconds(1);
    const SpriteRenderer* flash = role->gun->gunFire->GetComponent<SpriteRenderer>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->enabled()) << "nothing at rest";
    // The trigger is held for a single step, and the flash is read before the next one, while it
    // should still be lit.
    role->gun->SetShootStatus(true);
    arena.Step();
    role->gun->SetShootStatus(false);
    EXPECT_TRUE(flash->enabled());
    arena.StepSeconds(0.1);
    EXPECT_FALSE(flash->enabled()) << "only briefly";
}

TEST(FighterLookTest, AFighterFacingLeftDrawsTheMirrorImage) {
    Arena arena(Scrapfur::GameModelType::Team);
    Role* right = arena.Fighter({.name = "Right", .position = {-2, 0}, .team = TeamType::Blue});
    Role* left = arena.Fighter({.name = "Left", .position = {2, 0}, .team = TeamType::Blue});
    left->SetLookDir({-1, 0});
    arena.StepSeconds(0.2);
    const auto& a = Look(right)->drawList();
    const auto& b = Look(left)->drawList();
    // The loop pairs items by index, so the lists must have equal length and must not be empty, or
    // it would read past the end or check nothing.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(*a[i].picture);
        EXPECT_EQ(*a[i].picture, *b[i].picture);
        // Mirroring one axis flips the determinant's sign, which tells a true mirror image from a
        // half turn. The feet are at -2 and 2, so a piece at x -1.5 on the right-facing fighter
        // must appear at 1.5 on the other.
        EXPECT_GT(a[i].world.determinant(), 0);
        EXPECT_LT(b[i].world.determinant(), 0);
        // Mirrored about each fighter's feet.
        EXPECT_NEAR(b[i].world.tx - 2, -(a[i].world.tx + 2), 1e-3f);
        EXPECT_NEAR(b[i].world.ty, a[i].world.ty, 1e-3f);
    }
}

TEST(FighterLookTest, WornAndShownThingsFollowTheirObjects) {
    Arena arena(Scrapfur::GameModelType::Team);
    Role* role = arena.Fighter({.name = "Fox", .team = TeamType::Blue});
    struct Case {
        GameObject* object;
        const char* picture;
    };
    // Pairs objects the game switches on and off with the picture that the skeleton should draw
    // for them.
    for (const Case& c : {Case{role->objEye.get(), "RoleArt/Fox/eyes"},
                          {role->objEye_Dead.get(), "RoleArt/Fox/eyes_dead"},
                          {role->aperture.get(), "RoleArt/Common/halo"},
                          {role->c4BombRoot.get(), "RoleArt/Common/bomb"},
                          {role->blueFlag.get(), "RoleArt/Common/flagBlue"},
                          {role->redFlag.get(), "RoleArt/Common/flagRed"},
                          {role->effectManager->dizzinessEffect.get(), "RoleArt/Common/dizzy"}}) {
        SCOPED_TRACE(c.picture);
        // Sets both states explicitly, so the check does not depend on whether the object starts
        // shown. The step between lets the draw list catch up with the change.
        for (bool shown : {true, false}) {
            c.object->SetActive(shown);
            arena.Step();
            EXPECT_EQ(IndexOf(Look(role), c.picture) >= 0, shown);
        }
    }
}

// Follows one zombie through rise, walk, bite and fall. The stages build on each other, so their
// order matters: he must have risen before he can chase, and the player is brought within reach
// just before the bite.
TEST(ZombieLookTest, TheZombiesAnimationsFollowItsStates) {
    Arena arena(Scrapfur::GameModelType::Biochemical);
    Role* player = arena.Fighter({.name = "Player", .position = {-8, 0}, .team = TeamType::Blue, .isPlayer = true});
    GameObject* go = arena.Take(PoolEnum::SmallZombie);
    go->transform()->SetPosition({0, -3});
    auto* zombie = go->GetComponent<Zombie>();
    zombie->Init();
    const SkeletonAnimation* look = Look(zombie);
    auto* renderer = go->GetComponentInChildren<SkeletonRenderer>();
    arena.Step();
    EXPECT_EQ(look->CurrentAnimation(0), "rise");
    EXPECT_EQ(renderer->sortingLayerName(), "BG") << "behind the scenery while rising";
    // Just over two seconds, enough for the rise to end and the chase to begin.
    arena.StepSeconds(2.1);
    EXPECT_EQ(look->CurrentAnimation(0), "walk") << "after the player";
    EXPECT_EQ(renderer->sortingLayerName(), "Player");

    // The bite's moment falls on the frame the bite lands.
    player->transform()->SetPosition(go->transform()->position() + Vector3{0.5f, 0, 0});
    // Gives the attack 100 frames to start. The assertion after it turns a zombie that does not
    // bite into a failure, not an endless loop.
    for (int frame = 0; frame < 100 && !zombie->isAttacking; ++frame) arena.Step();
    ASSERT_TRUE(zombie->isAttacking);
    EXPECT_EQ(look->CurrentAnimation(0), "bite");
    while (player->hp == player->maxHp && look->TrackTime(0) < 0.8f) arena.Step();
    // The loop above ends on damage or at 0.8 s of the animation, so this check tells which it
    // was. The track time then shows that the damage came 0.4 s into the bite.
    EXPECT_LT(player->hp, player->maxHp);
    EXPECT_NEAR(look->TrackTime(0), 0.4f, 1e-3f);

    // Far more damage than he could survive, to force the death animation.
    zombie->GetDamage(100000, player, go->transform()->position());
    arena.Step();
    EXPECT_EQ(look->CurrentAnimation(0), "fall");
}

} // namespace
