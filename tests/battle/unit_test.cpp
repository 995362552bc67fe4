/*
 * Checks the parts that fighters and scenery are made of: ground checks, jumps, jump areas and
 * buffs, crates that flash and break, item pictures and animation events. The fighter and crate
 * fixtures each set up a live object in a physics scene for their tests to move, hit or update.
 * Rules that need no physics are tested by calling the method directly, while contacts and timers
 * are tested by stepping the scene, 0.02 s at a time.
 */
#include "battle/presentation/animation_ref.h"
#include "battle/presentation/role_effect_manager.h"
#include "battle/role/role.h"
#include "battle/role/role_buffs.h"
#include "battle/unit/box.h"
#include "battle/unit/item.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer_material.h"
#include "engine/render/sprite_renderer.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;
using Engine::Vector2;

namespace {

class UnitTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;
    Role* fighter = nullptr;

    void SetUp() override {
        // The floor's top runs from x = -1 to x = 1 at y = 0.
        scene.AddGround({0, -0.5f}, {2, 1});
        fighter = scene.AddFighter(Testing::MakeRoleData(false, TeamType::Red), {0, 0.05f});
        // Gravity is off so that the fighter stays where a test puts it; the walking test turns it
        // back on.
        fighter->rigid->SetGravityScale(0);
    }

    // Gives only the tagged object; the caller adds the collider it needs.
    GameObject* JumpArea() {
        GameObject* area = GameObject::Create("JumpArea");
        area->SetTag("JumpArea");
        return area;
    }
};

} // namespace

TEST_F(UnitTest, GroundCheckCountsAnyOfTheThreeRays) {
    struct Case {
        float x;
        float y;
        bool grounded;
    };
    // The floor ends at x = 1 and -1. At 1.05 a side ray still reaches it and at 1.2 none does, so
    // the side rays start between 0.05 and 0.2 from the centre.
    const Case cases[] = {
        {0, 0.05f, true},      // all three rays on the floor
        {1.05f, 0.05f, true},  // only the left edge is over the floor
        {-1.05f, 0.05f, true}, // only the right edge is over the floor
        {1.2f, 0.05f, false},  // beyond the ledge
        {0, 0.2f, false},      // airborne: the rays are 0.1 long
    };
    for (const Case& c : cases) {
        fighter->transform()->SetPosition({c.x, c.y});
        fighter->CheckGround();
        EXPECT_EQ(fighter->isGround, c.grounded) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(UnitTest, JumpNeedsGroundAndLifeAndReplacesTheHorizontalVelocity) {
    fighter->rigid->SetVelocity({2, 0});
    fighter->transform()->SetPosition({0, 0.2f});
    fighter->CheckGround();
    EXPECT_FALSE(fighter->Jump());
    // A refused jump must leave the velocity untouched.
    EXPECT_EQ(fighter->rigid->velocity(), Vector2(2, 0));

    fighter->transform()->SetPosition({0, 0.05f});
    fighter->CheckGround();
    EXPECT_TRUE(fighter->Jump());
    EXPECT_EQ(fighter->rigid->velocity(), Vector2(0, fighter->jumpForce));

    // The fighter still counts as grounded here, so only its death can refuse the jump.
    fighter->unitStateType = UnitStateType::Death;
    EXPECT_FALSE(fighter->Jump());
}

TEST_F(UnitTest, JumpAreasAreTakenHalfTheTimeAndAlwaysByZombies) {
    GameObject* area = JumpArea();
    auto* trigger = area->AddComponent<Engine::BoxCollider2D>();
    Engine::Random::InitState(7);
    int taken = 0;
    for (int i = 0; i < 1000; ++i) {
        // Naming Unit explicitly calls its own handler, past any override in Role.
        fighter->Unit::OnTriggerEnter2D(trigger);
        if (fighter->inJumpArea) ++taken;
        // Leaving clears the flag, so each entry is a fresh draw and not a leftover from the last.
        fighter->Unit::OnTriggerExit2D(trigger);
        ASSERT_FALSE(fighter->inJumpArea);
    }
    EXPECT_NEAR(taken, 505, 60); // 51 of the 101 draws from 0 to 100

    fighter->unitType = UnitType::Zombie;
    for (int i = 0; i < 50; ++i) {
        fighter->Unit::OnTriggerEnter2D(trigger);
        EXPECT_TRUE(fighter->inJumpArea);
    }
}

TEST_F(UnitTest, AFighterWalkingIntoAJumpAreaMayTakeItAndLeavingClearsIt) {
    // This floor runs from x = 0 to 12 and overlaps the short one, so the fighter can walk on past
    // x = 1.
    scene.AddGround({6, -0.5f}, {12, 1});
    fighter->rigid->SetGravityScale(2);
    GameObject* area = JumpArea();
    area->SetLayer(Engine::LayerMask::NameToLayer("Trigger"));
    // With its size of 1 by 1 the area covers x = 1.5 to 2.5, so a fighter at x = 4 has left it.
    area->transform()->SetPosition({2, 0.5f});
    auto* box = area->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetTrigger(true);

    fighter->unitType = UnitType::Zombie; // always takes it: the contact is what is tested
    fighter->MoveDir({1, 0});
    bool wasInArea = false;
    // The limit of 150 steps, 3 s, ends the loop even if the fighter never arrives; at 3.5 units a
    // second it needs a little over one.
    for (int i = 0; i < 150 && fighter->transform()->position().x < 4; ++i) {
        scene.Step();
        // Looked at after every step, because the flag is gone again by the time the loop ends.
        wasInArea = wasInArea || fighter->inJumpArea;
    }
    EXPECT_TRUE(wasInArea);
    EXPECT_FALSE(fighter->inJumpArea);
}

TEST(UnitGetResult, EndsOfTheRangeAreCertain) {
    Testing::FighterScene scene;
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Unit::GetResult(100));
        // The certain failure is at -1 and not 0: with draws from 0 to 100, a draw of 0 could
        // still meet a chance of 0.
        EXPECT_FALSE(Unit::GetResult(-1));
    }
}

namespace {

class BoxTest : public ::testing::Test {
protected:
    Testing::FighterScene scene;
    Box* crate = nullptr;
    // Kept apart from the crate, since the tests still need the pieces once the crate is gone.
    std::vector<GameObject*> pieces;

    void SetUp() override {
        scene.AddGround({0, -0.5f}, {10, 1});
        GameObject* go = GameObject::Create("Box");
        go->SetTag("Box");
        go->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        go->transform()->SetPosition({0, 0.5f});
        auto* body = go->AddComponent<Engine::Rigidbody2D>();
        go->AddComponent<Engine::BoxCollider2D>();
        for (int i = 0; i < 3; ++i) {
            GameObject* piece = GameObject::Create("Debris", go->transform());
            piece->SetLayer(Engine::LayerMask::NameToLayer("Debris"));
            auto* collider = piece->AddComponent<Engine::BoxCollider2D>();
            collider->SetSize({0.2f, 0.2f});
            // The pieces sit inside the crate, so their colliders stay off until it breaks.
            collider->SetEnabled(false);
            pieces.push_back(piece);
        }
        auto* renderer = GameObject::Create("Sprite", go->transform())->AddComponent<Engine::SpriteRenderer>();
        crate = go->AddComponent<Box>();
        // The references are filled in before the first step, so the crate is never stepped
        // without them.
        crate->spriteRenderer = renderer;
        crate->rigid = body;
        for (GameObject* piece : pieces) crate->debrisArr.emplace_back(piece->transform());
        scene.Step();
    }

    // Reads the flash flag back from the material: 1 while the crate flashes, 0 otherwise.
    int Flash() const {
        return crate->spriteRenderer->GetComponent<Engine::RendererMaterial>()->GetInt(Box::kBeAttack);
    }
};

} // namespace

TEST_F(BoxTest, HitForExactlyItsHealthBreaksIntoDebrisThatGoesAfterThreeSeconds) {
    EXPECT_EQ(crate->baseHp, 100);
    // Turns false once the crate is destroyed; after the second hit the plain crate pointer must
    // not be used.
    Engine::Ref<Box> ref(crate);
    crate->GetDamage(60, nullptr, {-1, 0.5f});
    EXPECT_TRUE(ref);
    EXPECT_GT(crate->rigid->velocity().x, 0); // pushed away from the hit
    // 100 - 60 - 40 leaves exactly 0, which is already enough to break it, and at once, without a
    // step.
    crate->GetDamage(40, nullptr, {-1, 0.5f});
    EXPECT_FALSE(ref);
    for (GameObject* piece : pieces) {
        // Detached, or the pieces would be destroyed along with their parent.
        EXPECT_EQ(piece->transform()->parent(), nullptr);
        EXPECT_TRUE(piece->GetComponent<Engine::Collider2D>()->enabled());
        // The fixture gave the pieces no rigidbody, so it must have been added by the break.
        auto* body = piece->GetComponent<Engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->gravityScale(), 0.98f);
        EXPECT_GE(body->mass(), 1);
        EXPECT_LE(body->mass(), 2);
    }
    Engine::Ref<GameObject> first(pieces[0]);
    scene.StepSeconds(2.9);
    EXPECT_TRUE(first);
    scene.StepSeconds(0.2);
    EXPECT_FALSE(first);
}

TEST_F(BoxTest, FlashLastsFromTheLastHitForItsInterval) {
    crate->GetDamage(1, nullptr, {-1, 0.5f});
    EXPECT_EQ(Flash(), 1);
    scene.Step(2); // 0.04 s
    crate->GetDamage(1, nullptr, {-1, 0.5f});
    scene.Step(2); // 0.08 s after the first hit, 0.04 s after the second
    EXPECT_EQ(Flash(), 1);
    EXPECT_TRUE(crate->isHit);
    // Now 0.08 s after the second hit. The flash still ran at 0.04 s, so its interval lies between
    // the two; timed from the first hit, it would have ended before the earlier check.
    scene.Step(2);
    EXPECT_EQ(Flash(), 0);
    EXPECT_FALSE(crate->isHit);
}

TEST(ItemTest, ShowsOnlyThePictureOfItsKind) {
    Testing::FighterScene scene;
    GameObject* go = GameObject::Create("Obj_Item");
    for (int i = 0; i <= 8; ++i) GameObject::Create("Picture" + std::to_string(i), go->transform());
    auto* item = go->AddComponent<Item>();
    item->SetItemType(ItemType::Hurt);
    EXPECT_EQ(item->itemType, ItemType::Hurt);
    // The child's index is the number of the kind, 7 for Hurt. Child 0 belongs to no kind, so the
    // loop skips it and it must stay visible.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(go->transform()->GetChild(i)->gameObject()->activeSelf(), i == 7) << i;
    EXPECT_TRUE(go->transform()->GetChild(0)->gameObject()->activeSelf());
}

namespace {

// Counts the calls to each hook, so a test can tell how often the fighter ran it.
struct CountingBuff : RoleBuff {
    using RoleBuff::RoleBuff;
    int enters = 0, updates = 0, exits = 0;
    void OnEnter() override { ++enters; }
    void OnUpdate() override { ++updates; }
    void OnExit() override { ++exits; }
};

} // namespace

TEST_F(UnitTest, InitiativeBuffsRunUntilTheirDurationThenExitAndLeave) {
    auto timed = std::make_unique<CountingBuff>(fighter);
    timed->type = BuffType::Initiative;
    timed->duration = 0.09f; // five 0.02 s updates pass it
    // The fighter takes ownership below, so this pointer is good only while the buff is in its
    // list; nothing reads it after the update that removes it.
    CountingBuff* buff = timed.get();
    fighter->AddBuff(std::move(timed));
    auto lasting = std::make_unique<CountingBuff>(fighter);
    lasting->type = BuffType::Passivity;
    CountingBuff* passive = lasting.get();
    fighter->AddBuff(std::move(lasting));

    // Gives the clock a 0.02 s frame, which the UpdateBuff calls made by hand then count with.
    scene.Step();
    fighter->UpdateBuff();
    EXPECT_EQ(buff->enters, 1);
    EXPECT_EQ(buff->status, BuffStatus::Running);
    // The call above only entered the buff. These five add 0.02 s each: 0.08 after four is still
    // under 0.09, and 0.10 after the fifth ends it.
    for (int i = 0; i < 5; ++i) fighter->UpdateBuff();
    EXPECT_EQ(buff->status, BuffStatus::Exit);
    EXPECT_EQ(buff->updates, 5);
    // An ended buff stays in the list with the status Exit until the next update takes it out.
    fighter->UpdateBuff();
    ASSERT_EQ(fighter->m_BuffList.size(), 1u); // the timed buff has left, the passive one stays
    EXPECT_EQ(passive->status, BuffStatus::Running);

    fighter->RemoveAllInitiativeBuff();
    EXPECT_EQ(passive->status, BuffStatus::Running);
}

TEST_F(UnitTest, ItemBuffsReportTheirMissingHooks) {
    Engine::LogCapture log;
    AccelerateBuff accelerate(fighter);
    accelerate.OnEnter();
    EnlargeBuff enlarge(fighter);
    enlarge.OnEnter();
    ShieldBuff shield(fighter);
    shield.OnExit();
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, "not implemented"), 1);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, "AccelerateBuff.OnEnter"), 1);
}

TEST(PresentationTest, AnimationEventsReachTheirLists) {
    Testing::FighterScene scene;
    GameObject* go = GameObject::Create("Animated");
    auto* ref = go->AddComponent<AnimationRef>();
    // Entry i counts the calls for event i + 1; the middle one has no listener and must stay at 0.
    int calls[3] = {};
    ref->event1.push_back([&] { ++calls[0]; });
    ref->event3.push_back([&] { ++calls[2]; });
    ref->OnAnimationEvent("CallEvent1");
    ref->OnAnimationEvent("CallEvent2"); // an empty list does nothing
    ref->OnAnimationEvent("CallEvent3");
    // A name that matches none of the events is ignored.
    ref->OnAnimationEvent("Other");
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    EXPECT_EQ(calls[2], 1);

    auto* effects = go->AddComponent<RoleEffectManager>();
    effects->dizzinessEffect = GameObject::Create("Stars", go->transform());
    // Switched off first, because a new object starts active and switching it on would prove
    // nothing.
    effects->SetDizzinessEffectStatus(false);
    EXPECT_FALSE(effects->dizzinessEffect->activeSelf());
    effects->SetDizzinessEffectStatus(true);
    EXPECT_TRUE(effects->dizzinessEffect->activeSelf());
}
