#include "draw_signin_run.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel_classes.h"
#include "screens/common/panel_seams.h"
#include "screens/progression/draw/draw_prizes.h"
#include "screens/progression/draw/draw_ui.h"
#include "services/demo/vanta_test_sdk.h"
#include "services/sdk/base_sdk.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numeric>

using namespace Scrapfur;
using TestRun = DrawSignInRun::Run;

namespace {

/// The angle (degrees, 0 to 180) between a sector's middle and straight up.
float OffTop(const Engine::Transform* target) {
    const Engine::Vector3 u = target->up().normalized();
    return std::acos(std::clamp(Engine::Vector3::Dot(u, Engine::Vector3::up()), -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

/// What the wallet and the owned lists look like, to tell which prize was paid.
struct Holdings {
    int coin, diamond;
    bool gun, role;
    static Holdings Now() {
        return {DataMgr::resources().Coin(), DataMgr::resources().Diamond(),
                DataMgr::weapon().HasWeapon(DrawPrizes::kPrizeGunID),
                DataMgr::role().HasRole(DrawPrizes::kPrizeRoleID)};
    }
};

/// Whether going from `before` to now is exactly what sector `index` pays.
bool PaidExactly(int index, const Holdings& before) {
    const Holdings now = Holdings::Now();
    const DrawPrizes::Prize& prize = DrawPrizes::kPrizes[static_cast<size_t>(index)];
    const int coin = prize.kind == DrawPrizes::Prize::Kind::Coin ? prize.amount : 0;
    const int diamond = prize.kind == DrawPrizes::Prize::Kind::Diamond ? prize.amount : 0;
    return now.coin == before.coin + coin && now.diamond == before.diamond + diamond &&
           now.gun == (before.gun || prize.kind == DrawPrizes::Prize::Kind::Gun) &&
           now.role == (before.role || prize.kind == DrawPrizes::Prize::Kind::Role);
}

/// A channel whose every video reports success twice.
class TwiceSdk final : public Vanta::BaseSdk {
public:
    void InitSdk(Callback success, FailCallback /*fail*/) override { success(); }
    bool GetVideoFlag() override { return true; }
    void ShowVideo(const std::string& /*sceneName*/) override {
        facade()->OnRewardVideoCallBack(true);
        facade()->OnRewardVideoCallBack(true);
    }
};

/// Stands in for the hidden fighter's offer and records what it was asked.
class HiddenRoleStandIn : public VantaFramework::BaseUI, public IHiddenRoleUI {
public:
    void Init(int hiddenRoleID, std::function<void()> succCallback) override {
        inits.push_back(hiddenRoleID);
        withCallback = static_cast<bool>(succCallback);
    }
    std::vector<int> inits;
    bool withCallback = false;
};

} // namespace

// Every roll from 1 to 99 lands in the sector whose running total first passes it: the first
// sector gets one roll fewer than its weight because the sum itself is never rolled.
TEST(DrawPrizes, EachRollLandsInTheSectorItsRunningTotalPasses) {
    std::array<int, DrawPrizes::kSectorCount> rolls{};
    for (int roll = 1; roll < 100; ++roll)
        ++rolls[static_cast<size_t>(DrawPrizes::PrizeOfRoll(DrawPrizes::kWeights, roll))];
    EXPECT_EQ(rolls, (std::array<int, 8>{29, 20, 20, 2, 10, 10, 5, 3}));
    // Out of range: the first sector, as when no running total passes the roll.
    EXPECT_EQ(DrawPrizes::PrizeOfRoll(DrawPrizes::kWeights, 100), 0);
    EXPECT_EQ(DrawPrizes::PrizeOfRoll(std::array<int, 3>{0, 0, 0}, 0), 0);
}

// Many draws with seeded generators follow the weights: a chi-square test with 7 degrees of
// freedom against the chances of 1 to sum − 1, bound 24.32 (p = 0.001).
TEST(DrawPrizes, ManyDrawsFollowTheWeights) {
    for (std::uint64_t seed : {1u, 7u, 2027u}) {
        SCOPED_TRACE(seed);
        Engine::RandomGenerator random(seed);
        constexpr int kDraws = 99000;
        std::array<int, DrawPrizes::kSectorCount> seen{};
        for (int i = 0; i < kDraws; ++i) ++seen[static_cast<size_t>(DrawPrizes::Choose(DrawPrizes::kWeights, random))];
        const int sum = std::accumulate(DrawPrizes::kWeights.begin(), DrawPrizes::kWeights.end(), 0);
        double chiSquare = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            const double chance = (DrawPrizes::kWeights[i] - (i == 0 ? 1 : 0)) / static_cast<double>(sum - 1);
            const double expected = chance * kDraws;
            chiSquare += (seen[i] - expected) * (seen[i] - expected) / expected;
        }
        EXPECT_LT(chiSquare, 24.32);
    }
}

// The turn brings every sector under the pointer, from any angle the wheel stands at, after five
// or six full turns clockwise, off its middle by the jitter only.
TEST(DrawUISpin, TheTurnStopsEachSectorUnderThePointer) {
    TestRun run;
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->m_Targets.size(), 8u);
    Engine::Transform* wheel = draw->spinTrans.get();
    for (float start : {0.0f, 37.0f, 180.0f, 301.5f}) {
        for (int sector = 0; sector < 8; ++sector) {
            for (int turns : {5, 6}) {
                for (float jitter : {-11.25f, 0.0f, 11.25f}) {
                    SCOPED_TRACE(testing::Message() << "start " << start << ", sector " << sector << ", turns " << turns
                                                    << ", jitter " << jitter);
                    wheel->SetLocalEulerAngles({0, 0, start});
                    const float turn = draw->SpinAngle(sector, turns, jitter);
                    // Clockwise, between turns − 1 and turns full turns (the rest is the way to the sector).
                    EXPECT_LE(turn, -360.0f * (turns - 1) + jitter + 0.01f);
                    EXPECT_GE(turn, -360.0f * turns + jitter - 0.01f);
                    wheel->SetLocalEulerAngles({0, 0, start + turn});
                    EXPECT_NEAR(OffTop(draw->m_Targets[static_cast<size_t>(sector)].get()), std::abs(jitter), 0.05f);
                }
            }
        }
    }
}

// A real draw, seed after seed: the wheel turns for five or six seconds, stops with a sector
// within a quarter sector of the pointer, and that sector is the prize already paid.
TEST(DrawUISpin, TheSectorUnderThePointerIsThePrizePaidBeforeTheSpin) {
    TestRun run;
    Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<Vanta::VantaTestSdk>());
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Random::InitState(seed);
        const Holdings before = Holdings::Now();
        run.Click(draw->btnDraw.get());
        ASSERT_TRUE(draw->m_IsSpinning);
        // Paid before the wheel stops; the spin only shows it.
        const Holdings paid = Holdings::Now();
        EXPECT_TRUE(paid.coin != before.coin || paid.diamond != before.diamond || paid.gun != before.gun ||
                    paid.role != before.role || draw->m_Message.starts_with("已经拥有"));
        run.frames().StepSeconds(4.9);
        EXPECT_TRUE(draw->m_IsSpinning) << "at least five seconds";
        for (int frame = 0; frame < 70 && draw->m_IsSpinning; ++frame) run.frames().Step();
        ASSERT_FALSE(draw->m_IsSpinning) << "at most six seconds";
        run.frames().Step(3); // the tip's panel
        int under = -1;
        for (int sector = 0; sector < 8; ++sector)
            if (OffTop(draw->m_Targets[static_cast<size_t>(sector)].get()) <= 11.25f + 0.05f) under = sector;
        ASSERT_NE(under, -1);
        if (draw->m_Message.starts_with("已经拥有")) {
            EXPECT_EQ(Holdings::Now().coin, before.coin);
        } else {
            EXPECT_TRUE(PaidExactly(under, before)) << "sector " << under;
        }
        EXPECT_EQ(run.Tip(), draw->m_Message);
        run.TipGone();
    }
}

TEST(DrawUI, TheFirstDrawIsFreeAndEveryLaterOneNeedsAVideoAlsoAfterARestart) {
    TestRun run;
    ASSERT_TRUE(DataMgr::activity().CanFreeDraw());
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->imgAdIcon->activeSelf());
    run.Click(draw->btnDraw.get());
    EXPECT_TRUE(draw->m_IsSpinning);
    EXPECT_FALSE(DataMgr::activity().CanFreeDraw());
    EXPECT_TRUE(draw->imgAdIcon->activeSelf());
    EXPECT_EQ(run.Reports("DrawUI_BtnDraw"), 0) << "no video for the free draw";
    run.frames().StepSeconds(6.5);
    ASSERT_FALSE(draw->m_IsSpinning);
    run.TipGone();

    // The second draw: the click is reported and the video plays first.
    const Holdings before = Holdings::Now();
    run.Click(draw->btnDraw.get());
    EXPECT_FALSE(draw->m_IsSpinning);
    EXPECT_EQ(run.Reports("DrawUI_BtnDraw"), 1);
    run.frames().StepSeconds(1.0); // the 0.5 s demo video, then its answer
    EXPECT_TRUE(draw->m_IsSpinning);
    const Holdings after = Holdings::Now();
    EXPECT_TRUE(after.coin != before.coin || after.diamond != before.diamond || after.gun != before.gun ||
                after.role != before.role || draw->m_Message.starts_with("已经拥有"));
    run.frames().StepSeconds(6.5);

    // The next start of the game opens the wheel with the video icon, the caption moved aside.
    run.save.Restart(Testing::UtcMillis(2026, 3, 5, 18));
    EXPECT_FALSE(DataMgr::activity().CanFreeDraw());
}

TEST(DrawUI, AReopenedWheelShowsTheVideoIconOnceTheFreeDrawIsUsed) {
    TestRun run({Testing::UtcMillis(2026, 3, 5)},
                [](Testing::SaveRun& save) { save.Store("Scrapfur_canFreeDraw", 0); });
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->imgAdIcon->activeSelf());
    auto* word = draw->btnDraw->transform()->Find("ImgWord");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->gameObject()->rectTransform()->anchoredPosition(), (Engine::Vector2{DrawUI::kWordWithIconX, 0}));
}

// Without a video, with one that fails or is closed early, and with a channel that answers twice,
// a paid draw happens exactly as often as a video was watched through.
TEST(DrawUI, ADrawIsPaidOncePerWatchedVideoAndNeverWithoutOne) {
    enum class Channel { Unavailable, Fails, AnswersTwice, DoublePress };
    const struct {
        const char* name;
        Channel channel;
        int draws;
        const char* tip;
    } cases[] = {
        {"no video", Channel::Unavailable, 0, "暂无广告"},
        {"a video closed early", Channel::Fails, 0, ""},
        {"a channel that reports success twice", Channel::AnswersTwice, 1, nullptr},
        {"two clicks in one frame", Channel::DoublePress, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run({Testing::UtcMillis(2026, 3, 5)},
                    [](Testing::SaveRun& save) { save.Store("Scrapfur_canFreeDraw", 0); });
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        if (c.channel == Channel::Unavailable) settings.video = Vanta::DemoVideoMode::Unavailable;
        if (c.channel == Channel::Fails) settings.video = Vanta::DemoVideoMode::AlwaysFail;
        Vanta::DemoSdkSettings::Set(settings);
        if (c.channel == Channel::AnswersTwice) Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<TwiceSdk>());
        DrawUI* draw = run.Opened<DrawUI>();
        ASSERT_NE(draw, nullptr);
        int spins = 0;
        const Holdings before = Holdings::Now();
        run.Click(draw->btnDraw.get(), c.channel == Channel::DoublePress ? 2 : 1);
        run.frames().Step(3);
        const std::string tip = run.Tip();
        for (int frame = 0; frame < 100; ++frame) {
            if (draw->m_IsSpinning) {
                ++spins;
                run.frames().StepSeconds(6.5);
            }
            run.frames().Step();
        }
        EXPECT_EQ(spins, c.draws);
        if (c.tip) {
            EXPECT_EQ(tip, c.tip);
        }
        const Holdings after = Holdings::Now();
        if (c.draws == 0) {
            EXPECT_EQ(after.coin, before.coin);
            EXPECT_EQ(after.diamond, before.diamond);
            EXPECT_EQ(run.Reports("get_Draw"), 0);
        } else {
            bool onePrize = false;
            for (int sector = 0; sector < DrawPrizes::kSectorCount; ++sector)
                onePrize = onePrize || PaidExactly(sector, before);
            EXPECT_TRUE(onePrize);
            // The demo channel writes the analytics file; the stand-in channel reports nowhere.
            if (c.channel != Channel::AnswersTwice) {
                EXPECT_EQ(run.Reports("get_Draw"), 1) << "one prize, reported once";
            }
        }
    }
}

// The gun and the fighter pay once; a second win of either shows that it is owned and pays nothing.
TEST(DrawUI, TheGunAndTheFighterAreUnlockedOnceAndOwnedOnesPayNothing) {
    TestRun run;
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    const struct {
        int index;
        const char* first;
        const char* again;
    } cases[] = {{DrawPrizes::kGunPrizeIndex, "解锁武器:重型狙击枪", "已经拥有该武器"},
                 {DrawPrizes::kRolePrizeIndex, "解锁角色成功:狮王", "已经拥有该角色"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const Holdings before = Holdings::Now();
        draw->GetReward(c.index);
        EXPECT_EQ(draw->m_Message, c.first);
        EXPECT_EQ(draw->m_ResCount, 0) << "nothing flies in";
        EXPECT_TRUE(PaidExactly(c.index, before));
        const Holdings owned = Holdings::Now();
        draw->GetReward(c.index);
        EXPECT_EQ(draw->m_Message, c.again);
        EXPECT_EQ(draw->m_ResCount, 0);
        const Holdings again = Holdings::Now();
        EXPECT_EQ(again.coin, owned.coin);
        EXPECT_EQ(again.diamond, owned.diamond);
    }
    EXPECT_EQ(run.Reports("get_Draw"), 2) << "the gun and the fighter, each once";
}

TEST(DrawUI, CurrencyPrizesFlyInAndTheirMessageNamesTheAmount) {
    TestRun run;
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    const struct {
        int index;
        const char* message;
        Table::ResourcesType type;
        int count;
    } cases[] = {{0, "获取金币500", Table::ResourcesType::coin, 500},
                 {1, "获取钻石50", Table::ResourcesType::diamond, 50},
                 {6, "获取金币3000", Table::ResourcesType::coin, 3000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const Holdings before = Holdings::Now();
        draw->GetReward(c.index);
        EXPECT_EQ(draw->m_Message, c.message);
        EXPECT_EQ(draw->m_ResourcesType, c.type);
        EXPECT_EQ(draw->m_ResCount, c.count);
        EXPECT_TRUE(PaidExactly(c.index, before));
    }
}

TEST(DrawUI, ThePrizeListOpensAndClosesAndTheCloseTellsTheCounters) {
    TestRun run;
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->detailPanel->activeSelf());
    run.Click(draw->btnOpenDetail.get());
    EXPECT_TRUE(draw->detailPanel->activeSelf());
    run.Click(draw->btnCloseDetail.get());
    EXPECT_FALSE(draw->detailPanel->activeSelf());
    run.Click(draw->btnClose.get());
    EXPECT_EQ(run.sent[VantaFramework::MessageName::UpdateCoin], 1);
    EXPECT_EQ(run.sent[VantaFramework::MessageName::UpdateDiamond], 1);
    run.WaitClosed();
    EXPECT_EQ(run.ui()->GetBase<DrawUI>(), nullptr);
}

// The hidden button beside the wheel: fighter 18's easter egg.
TEST(DrawUI, TheHiddenButtonOffersFighter18OnlyWhileItCanBeFound) {
    enum class State { Hidden, Owned, SoldForDiamonds, OfferNotInBuild };
    const struct {
        const char* name;
        State state;
        bool offered;
    } cases[] = {
        {"not owned, a hidden fighter", State::Hidden, true},
        {"owned already", State::Owned, false},
        {"sold for diamonds", State::SoldForDiamonds, false},
        {"the offer panel not in the build", State::OfferNotInBuild, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        if (c.state != State::OfferNotInBuild) {
            VantaFramework::PanelClasses::Of(run.world()).Register<HiddenRoleStandIn>(DrawUI::kHiddenRolePanel);
            Engine::AssetCatalog::Of(run.world()).RegisterTemplate("UI/HiddenRoleUI", [] {
                Engine::GameObject* go = Engine::GameObject::CreateUI("HiddenRoleUI");
                go->AddComponent<HiddenRoleStandIn>();
                return go;
            });
        }
        if (c.state == State::Owned) DataMgr::role().UnlockRole(DrawUI::kHiddenRoleID);
        if (c.state == State::SoldForDiamonds) {
            // A remote table may sell it: the egg then has nothing to give.
            auto* role = const_cast<Table::RoleTable*>(DataMgr::role().GetRoleTable(DrawUI::kHiddenRoleID));
            ASSERT_NE(role, nullptr);
            role->Unlock = Table::UnlockType::Diamond;
        }
        DrawUI* draw = run.Opened<DrawUI>();
        ASSERT_NE(draw, nullptr);
        run.Click(draw->btnHiddenRole.get());
        run.frames().Step(5);
        auto* offer = dynamic_cast<HiddenRoleStandIn*>(run.ui()->GetBase(DrawUI::kHiddenRolePanel));
        EXPECT_EQ(offer != nullptr, c.offered);
        if (offer) {
            EXPECT_EQ(offer->inits, (std::vector<int>{DrawUI::kHiddenRoleID}));
            EXPECT_FALSE(offer->withCallback);
        }
        const bool found = c.state == State::Hidden || c.state == State::OfferNotInBuild;
        EXPECT_EQ(DataMgr::role().CanUnlockHiddenRole(DrawUI::kHiddenRoleID), found);
        EXPECT_FALSE(draw->m_IsSpinning) << "the egg draws nothing";
    }
}
