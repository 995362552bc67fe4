// The overlays over the units and the damage numbers on the battle panel: where they stand, what
// they show for what the battle reports, and that everything goes back when the panel closes.
#include "battle/zombie/zombie.h"
#include "battle_panel_scene.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/pool/pool_manager.h"
#include "screens/battle/hp_item.h"
#include "screens/battle/hp_item_window.h"

#include <gtest/gtest.h>

#include <string>

using namespace Scrapfur;
using Engine::GameObject;
using Engine::Vector2;
using VantaFramework::PoolEnum;

namespace {

// Runs a battle scene with its panel and checks the overlays and damage numbers through the same
// panel calls the battle makes. Each test calls Start before any other helper, adds units, looks
// up their overlays in the panel's HpItemWindow, then reads the UI objects directly. Expected
// positions are worked out here by LayoutPoint from world positions, so they don't depend on the
// window's own conversion. Damage numbers are counted twice, as shown by the window and as parked
// in the pool, which is how a lost or destroyed number is noticed.
class HpItemWindowTest : public BattlePanelScene::Scene {
protected:
    HpItemWindow* bars() { return panel->m_HpItemWindow.get(); }
    HpItem* ItemOf(Unit* unit) { return bars()->GetHpItem(unit); }
    // Null both when the unit has no overlay and when the overlay is of another kind, such as a
    // zombie's, so callers assert on it before use.
    HpItem_Role* RoleItemOf(Unit* unit) { return dynamic_cast<HpItem_Role*>(ItemOf(unit)); }
    static Vector2 At(const Engine::Component* c) { return c->gameObject()->rectTransform()->anchoredPosition(); }

    /// The layout point a world point shows at: 720 units show the camera's 7 m, the camera at the
    /// origin in the middle of the 1280 × 720 layout.
    static Vector2 LayoutPoint(Engine::Vector3 world) {
        // About 102.86 layout units to a metre: the world point (1, 0) lands at (742.86, 360).
        const float perMetre = 720.0f / 7.0f;
        return {640 + world.x * perMetre, 360 + world.y * perMetre};
    }

    /// The numbers' pool has made its batch, so what is parked can be counted.
    static void PrimeNumbers() {
        // Taking one number and recycling it at once makes the pool exist. A baseline counted
        // before the first use would be 0 and could not match the count after a number has come
        // back.
        VantaFramework::Korvo::Pool()->GetObj(PoolEnum::JumpItem, [](GameObject* number) {
            VantaFramework::Korvo::Pool()->Recycle(PoolEnum::JumpItem, number, 0);
        });
    }
    size_t ParkedNumbers() const {
        // The pool gives null when it holds no list for this kind, which counts as nothing parked.
        const auto* parked = VantaFramework::Korvo::Pool()->Parked(PoolEnum::JumpItem);
        return parked ? parked->size() : 0;
    }

    /// A small zombie from the pool, initialised as the wave does: it asks for its overlay.
    Zombie* AddZombie(float x) {
        Zombie* zombie = nullptr;
        // The callback writes to a local captured by reference, so this relies on GetObj calling
        // it before it returns.
        VantaFramework::Korvo::Pool()->GetObj(PoolEnum::SmallZombie, [&](GameObject* go) {
            go->transform()->SetPosition({x, -3});
            zombie = go->GetComponent<Zombie>();
        });
        // An EXPECT, since gtest's ASSERT macros return without a value and can't be used in a
        // function that returns one; hence the null check that follows.
        EXPECT_NE(zombie, nullptr);
        if (zombie) zombie->Init();
        // Gives the overlay that Init asked for a frame to arrive, so ItemOf can find it
        // afterwards.
        Step();
        return zombie;
    }
};

} // namespace

TEST_F(HpItemWindowTest, AnOverlayStandsOverItsUnitsAnchorAndFollowsItOnAnyScreen) {
    // LayoutPoint takes no screen size: both resolutions must give the same layout coordinates.
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{1920, 1080}}) {
        SCOPED_TRACE(screen.x);
        Start(GameModelType::Team, screen);
        Role* bot = AddFighter(false, TeamType::Red, 1);
        HpItem* item = ItemOf(bot);
        ASSERT_NE(item, nullptr);
        for (Vector2 feet : {Vector2{1, 0}, Vector2{-3, 1.5f}}) {
            bot->transform()->SetPosition(feet);
            Step();
            // Measured from the unit's overlay anchor, not its feet, and read after the step so
            // that both sides belong to the same frame.
            const Vector2 want = LayoutPoint(bot->trsHpItemRoot->position());
            EXPECT_NEAR(At(item).x, want.x, 0.5f);
            EXPECT_NEAR(At(item).y, want.y, 0.5f);
        }
        // Each screen size gets a scene of its own; the next Start builds it anew.
        scene.reset();
    }
}

TEST_F(HpItemWindowTest, BarPicturesFollowHowTheMatchGroupsItsFighters) {
    struct Case {
        GameModelType mode;
        bool isPlayer;
        TeamType team;
        const char* bar;
    };
    // In Single the player's bar is blue and a bot's red, whatever the team. In Team the side
    // alone decides: a blue bot and a blue player get the same picture.
    const Case cases[] = {
        {GameModelType::Single, true, TeamType::None, "UI/blood_Blue"},
        {GameModelType::Single, false, TeamType::None, "UI/blood_Red"},
        {GameModelType::Team, false, TeamType::Blue, "UI/blood_Blue"},
        {GameModelType::Team, true, TeamType::Blue, "UI/blood_Blue"},
        {GameModelType::Team, false, TeamType::Red, "UI/blood_Red"},
        {GameModelType::Biochemical, false, TeamType::Blue, "UI/blood_Blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)) + (c.isPlayer ? " player" : " bot"));
        Start(c.mode);
        HpItem_Role* item = RoleItemOf(AddFighter(c.isPlayer, c.team, 0, "胖虎"));
        ASSERT_NE(item, nullptr);
        Step(); // the picture arrives
        ASSERT_NE(item->imgHp->sprite(), nullptr);
        EXPECT_EQ(item->imgHp->sprite()->key(), c.bar);
        EXPECT_EQ(item->txtName->text(), "胖虎");
        scene.reset();
    }
}

TEST_F(HpItemWindowTest, TheBarsShowWhatTheBattleReportsAndAZombiesOverlayOnlyItsHealth) {
    Start();
    Role* bot = AddFighter(false, TeamType::Red, 1);
    HpItem_Role* item = RoleItemOf(bot);
    ASSERT_NE(item, nullptr);
    // No frame passes between these calls and the checks below, so the panel has to apply each
    // value at once.
    panel->SetHpBar(bot, 0.25f);
    panel->SetShieldBar(bot, 0.5f);
    panel->SetReloadGunStatus(bot, true);
    EXPECT_FLOAT_EQ(item->imgHp->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(item->imgShield->fillAmount(), 0.5f);
    EXPECT_TRUE(Shown(item->reloadTip->transform()));
    panel->HideHpItem(bot);
    EXPECT_FALSE(Shown(item));
    // Moved while hidden and then shown without a step: only ShowHpItem itself can have put the
    // overlay at the new place.
    bot->transform()->SetPosition(Vector2{-2, 0});
    panel->ShowHpItem(bot);
    EXPECT_TRUE(Shown(item));
    EXPECT_NEAR(At(item).x, LayoutPoint(bot->trsHpItemRoot->position()).x, 0.5f) << "placed before it shows";
    // Besides its mark this resets the bars: health goes from 0.25 back to full and the shield
    // from 0.5 to empty.
    panel->ShowReloadMark(bot);
    EXPECT_FLOAT_EQ(item->imgHp->fillAmount(), 1);
    EXPECT_FLOAT_EQ(item->imgShield->fillAmount(), 0);

    Zombie* zombie = AddZombie(2);
    HpItem* bar = ItemOf(zombie);
    ASSERT_NE(dynamic_cast<HpItem_Zombie*>(bar), nullptr);
    EXPECT_FALSE(Shown(bar)) << "hidden until the zombie has risen";
    Engine::LogCapture log;
    panel->SetShieldBar(zombie, 0.5f);
    panel->SetReloadGunStatus(zombie, true);
    panel->PlayGetItemTips(ItemType::Shield, zombie);
    panel->SetHpBar(zombie, 0.5f);
    EXPECT_FLOAT_EQ(bar->imgHp->fillAmount(), 0.5f);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0) << "the fighter-only calls do nothing, quietly";
}

TEST_F(HpItemWindowTest, ADamageNumberPopsRidesOnItsUnitAndGoesBackToThePool) {
    Start();
    Role* bot = AddFighter(false, TeamType::Red, 1);
    HpItem* item = ItemOf(bot);
    PrimeNumbers();
    const size_t parked = ParkedNumbers();
    const Engine::Vector3 hit = bot->transform()->position();
    panel->JumpHp(bot, 12, hit);
    ASSERT_EQ(bars()->numbersShown(), 1);
    // The number was parented to the overlay last, so it is the last child. It is fetched before
    // any frame runs, while it still stands at its start.
    Engine::Transform* number = item->transform()->GetChild(item->transform()->childCount() - 1);
    EXPECT_EQ(number->gameObject()->GetComponent<Engine::Text>()->text(), "-12");
    const Vector2 start = number->position().xy();
    EXPECT_NEAR(start.y, LayoutPoint(hit).y, 0.5f);
    // Only x is scattered; y has to match the hit point. The extra half unit is rounding
    // tolerance.
    EXPECT_LE(std::abs(start.x - LayoutPoint(hit).x), HpItemWindow::kNumberScatter + 0.5f);

    // The fighter runs: the number keeps up with it while it rises.
    bot->transform()->SetPosition(bot->transform()->position() + Engine::Vector3{1, 0, 0});
    StepSeconds(HpItemWindow::kNumberRiseSeconds / 2);
    // One metre of running is 102.86 units. Comparing with the number's own start cancels its
    // random scatter.
    EXPECT_NEAR(number->position().x - start.x, 720.0f / 7.0f, 1.0f);
    EXPECT_GT(number->position().y, start.y + 20);
    // The added 0.05 s carries the total past the end of the rise, so frame rounding can't leave
    // the number up.
    StepSeconds(HpItemWindow::kNumberRiseSeconds / 2 + 0.05);
    EXPECT_EQ(bars()->numbersShown(), 0);
    EXPECT_FALSE(number->gameObject()->activeSelf());
    EXPECT_EQ(ParkedNumbers(), parked);
}

TEST_F(HpItemWindowTest, ClosingThePanelSendsEveryNumberBackAndReleasesEveryOverlay) {
    Start();
    Role* bot = AddFighter(false, TeamType::Red, 1);
    Role* other = AddFighter(false, TeamType::Blue, -1);
    // Refs instead of raw pointers, because they turn false once the overlay is destroyed, which
    // is checked after the close.
    Engine::Ref<HpItem> first = ItemOf(bot);
    Engine::Ref<HpItem> second = ItemOf(other);
    PrimeNumbers();
    const size_t parked = ParkedNumbers();
    panel->JumpHp(bot, 30, bot->transform()->position());
    panel->JumpHp(other, 5, other->transform()->position());
    // Forgetting an overlay sends the number on it back; a number for a unit without an
    // overlay stays under the window.
    Unit* stranger = other;
    bars()->RemoveHPItemInfo(stranger);
    // Two numbers were up; the one on the removed overlay went back, the one on the other fighter
    // stays.
    EXPECT_EQ(bars()->numbersShown(), 1);
    Engine::LogCapture log;
    panel->JumpHp(stranger, 7, other->transform()->position());
    // The missing overlay is reported once, yet the number is still made, so the count goes from 1
    // to 2.
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, other->gameObject()->name()), 1);
    ASSERT_EQ(bars()->numbersShown(), 2);

    // Closed with both numbers still rising, one under an overlay and one directly under the
    // window, so both ways back to the pool are covered.
    VantaFramework::Korvo::UI()->CloseAll();
    Step();
    EXPECT_FALSE(first) << "released with the panel";
    EXPECT_FALSE(second);
    EXPECT_EQ(ParkedNumbers(), parked) << "every number is parked again, none destroyed";
}

TEST_F(HpItemWindowTest, ASecondOverlayForAUnitIsRefusedAndCallsBeforeTheOverlayArrivesAreDropped) {
    Start();
    Role* bot = AddFighter(false, TeamType::Red, 1, "路人甲");
    HpItem* first = ItemOf(bot);
    const int children = bars()->transform()->childCount();
    Engine::LogCapture log;
    panel->LoadRoleHpItem(bot);
    // Frames for the second overlay to load and be turned away; checking at once could pass before
    // it had even arrived.
    Step(2);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error,
                                  "key:" + bot->gameObject()->name() + "值已存在,重复添加,请检查代码!!!"),
              1);
    EXPECT_EQ(ItemOf(bot), first);
    EXPECT_EQ(bars()->transform()->childCount(), children) << "the copy is not left standing in the corner";

    // A fighter whose overlay is still loading: its bar update is dropped with the lookup's line.
    Role* late = scene->AddFighter(Testing::MakeRoleData(false, TeamType::Red), {2, 0});
    // Sent before any step after the fighter was added, so its overlay can't be found yet.
    panel->SetHpBar(late, 0.3f);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, "不存在key:" + late->gameObject()->name()), 1);
    Step();
    // Full rather than 0.3: the early value is dropped, not kept and applied on arrival.
    EXPECT_FLOAT_EQ(ItemOf(late)->imgHp->fillAmount(), 1) << "it starts full anyway";
}

TEST_F(HpItemWindowTest, APickUpPlaysItsTipOnceWithTheItemsSkin) {
    Start();
    Role* bot = AddFighter(false, TeamType::Red, 1);
    HpItem_Role* item = RoleItemOf(bot);
    Engine::SkeletonAnimation* tip = item->tipSpine.get();
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->skeletonData(), nullptr);
    EXPECT_FALSE(Shown(tip));
    panel->PlayGetItemTips(ItemType::Shield, bot);
    EXPECT_TRUE(Shown(tip));
    EXPECT_EQ(tip->skin(), "Shield");
    EXPECT_EQ(tip->CurrentAnimation(0), HpItem_Role::kTipAnimation);
    EXPECT_EQ(item->txtTip->text(), "护盾");
    // Halfway through the animation the tip must still be up; the next wait brings the total to
    // 1.4 s.
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(tip));
    StepSeconds(0.8); // past the animation's 1.2 s
    EXPECT_FALSE(Shown(tip));

    Engine::LogCapture log;
    // A type without a tip is logged by name and leaves the hidden tip hidden.
    panel->PlayGetItemTips(ItemType::None, bot);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, "错误的道具类型:None"), 1);
    EXPECT_FALSE(Shown(tip));
}
