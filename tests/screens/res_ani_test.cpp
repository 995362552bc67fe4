/*
 * Tests the coin and diamond icons that fly to their targets, as played through the UI manager. An
 * effect is loaded on first request and stays null until the world has stepped; after that the
 * same copy is used again. The fixture registers the content and screens, and its Loaded helper
 * asks, steps once if needed and asks again. The tests then check the number of icons, their
 * start, their target and the callback, and what becomes of a request made too early.
 */
#include "content/content.h"
#include "data/tables/table_enums.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/render/particles/particle_system.h"
#include "framework/core/korvo.h"
#include "framework/ui/res_fly_effect.h"
#include "framework/ui/ui_manager.h"
#include "screens/screens.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;
using Scrapfur::Table::ResourcesType;
using VantaFramework::Korvo;
using VantaFramework::ResFlyEffect;

namespace {

class ResAniTest : public ::testing::Test {
protected:
    ResAniTest() {
        Scrapfur::Content::RegisterAll(AssetCatalog::Of(w.world()));
        Scrapfur::RegisterScreens(w.world());
    }
    /// Asks for the effect and waits for it to arrive.
    ResFlyEffect* Loaded(ResourcesType type) {
        // Asking is what starts the load, so the first call may return null and the second, a step
        // later, the effect.
        auto get = [&] { return type == ResourcesType::coin ? ui->CoinEffect() : ui->DiamondEffect(); };
        if (ResFlyEffect* effect = get()) return effect;
        w.Step();
        return get();
    }

    Testing::TestWorld w;
    // Initialised after w, because members are set up in the order they are declared.
    VantaFramework::UIManager* ui = Korvo::UI();
};

} // namespace

TEST_F(ResAniTest, AFlyInShowsOneIconPerHundredCoinsOrTenDiamondsAndCallsBackOnce) {
    struct Case {
        ResourcesType type;
        int amount;
        int icons;
        const char* target;
    };
    // The icons are the amount divided by 100 for coins or 10 for diamonds, rounded down: 19 / 10
    // gives 1. 9999 / 100 would give 99 but is held to 50.
    const Case cases[] = {
        {ResourcesType::coin, 3000, 30, "CoinTarget"},
        {ResourcesType::diamond, 200, 20, "DiamondTarget"},
        {ResourcesType::coin, 5000, 50, "CoinTarget"},
        {ResourcesType::coin, 9999, 50, "CoinTarget"},    // the effect's most
        {ResourcesType::diamond, 19, 1, "DiamondTarget"}, // truncated
    };
    for (const Case& c : cases) {
        ResFlyEffect* effect = Loaded(c.type);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->transform()->parent(), ui->effectRoot());
        int calls = 0;
        ui->PlayResAni(c.type, c.amount, Vector3{200, 150, 0}, [&] { ++calls; });
        // The icons are counted before the world steps, so the full number must exist as soon as
        // the call returns.
        EXPECT_EQ(effect->particleSystem()->particleCount(), c.icons) << c.amount;
        EXPECT_EQ(effect->target.get(), ui->effectRoot()->Find(c.target));
        EXPECT_EQ(effect->transform()->position(), (Vector3{200, 150, 0}));
        w.StepSeconds(2.0); // 0.3 s, one take-off a frame, 0.25 s
        EXPECT_EQ(calls, 1) << c.amount;
        w.StepSeconds(2);
        // The effect must be idle again here, since the next case with the same resource uses the
        // same copy.
        EXPECT_FALSE(effect->isPlaying());
    }
    // Without a position it starts from the effect root.
    ui->PlayResAni(ResourcesType::coin, 100, nullptr);
    EXPECT_EQ(ui->CoinEffect()->transform()->position(), ui->effectRoot()->position());
}

TEST_F(ResAniTest, NothingFliesAndNothingCallsBackWhileTheEffectIsNotLoaded) {
    int calls = 0;
    ui->PlayResAni(ResourcesType::coin, 3000, [&] { ++calls; });
    ui->PlayResAni(ResourcesType::diamond, 200, [&] { ++calls; });
    // The loads finish within these three seconds, yet the count stays 0: a request made too early
    // is dropped and not kept for later.
    w.StepSeconds(3);
    EXPECT_EQ(calls, 0);
    // Asking started the loads: one of each, however often it was asked.
    ASSERT_NE(ui->CoinEffect(), nullptr);
    ASSERT_NE(ui->DiamondEffect(), nullptr);
    int copies = 0;
    for (Transform* child : ui->effectRoot()->children())
        copies += child->gameObject()->GetComponent<ResFlyEffect>() != nullptr;
    EXPECT_EQ(copies, 2);
}

TEST_F(ResAniTest, TheHomeScreensInitLoadsBothEffectsOnce) {
    LogCapture log;
    ui->InitEffect();
    ui->InitEffect();
    EXPECT_EQ(ui->CoinEffect(), nullptr); // on their way
    w.Step();
    ASSERT_NE(ui->CoinEffect(), nullptr);
    ASSERT_NE(ui->DiamondEffect(), nullptr);
    EXPECT_EQ(ui->CoinEffect()->gameObject()->name(), "Eft_Coin");
    EXPECT_EQ(ui->DiamondEffect()->gameObject()->name(), "Eft_Diamond");
    ui->InitEffect();
    w.Step();
    EXPECT_EQ(ui->effectRoot()->childCount(), 4); // the two targets and the two effects
    EXPECT_EQ(log.CountContaining(LogLevel::Error, ""), 0);
}
