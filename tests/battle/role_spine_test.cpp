/*
 * Covers the fighter portrait: its taps, animations, gun picture, disposal and the loader that
 * places it on a panel. PortraitRun sets up a world with tables, content, a canvas and a fake
 * offer panel; Load brings a portrait in through the asset service and Click sends pointer events
 * to it. Time moves only through Frames, a quarter second each, which decides both how taps are
 * grouped and how far an animation has played. Loading also needs frames, so tests step before
 * reading a portrait or its gun.
 */
#include "battle/presentation/i_hidden_role_offer.h"
#include "battle/presentation/role_spine_controller.h"
#include "battle/presentation/role_spine_loader.h"
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "framework/core/korvo.h"
#include "framework/ui/panel_opener.h"
#include "support/save_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Vector2;
using VantaFramework::Korvo;

namespace {

// Frames of a quarter second keep every game time exact, so 0.5 s between clicks is exactly 0.5.
constexpr double kFrame = 0.25;

/// Stands in for the hidden-fighter offer panel.
class FakeOffer : public Engine::Component, public IHiddenRoleOffer {
public:
    void Init(int hiddenRoleID, std::function<void()> succCallback) override {
        offered.push_back(hiddenRoleID);
        withCallback += succCallback ? 1 : 0;
    }
    std::vector<int> offered;
    int withCallback = 0;
};

/// A run with the save data, the game's content, one canvas and a UI manager that opens the
/// offer panel at once.
struct PortraitRun {
    // Starts the run on the given tables, then registers the content, before anything is loaded
    // from the catalogue. The opener hands the fake panel to the caller within the same call, so
    // an offer needs no frames to arrive.
    explicit PortraitRun(const TableSource& tables = LoadTableAsset) {
        run.Start(tables);
        Content::RegisterAll(catalog());
        canvas = Engine::GameObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        offer = Engine::GameObject::Create("HiddenRoleUI")->AddComponent<FakeOffer>();
        VantaFramework::PanelOpener::Install(world(), [this](const std::string& name, auto opened, const auto&) {
            opens.push_back(name);
            opened(offer);
        });
    }

    Engine::World& world() { return run.world().world(); }
    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(world()); }
    void Frames(int n = 1) { run.world().Step(n, kFrame); }

    // Returns null if the template is missing, has no controller or has not arrived after two
    // frames. The callback writes to a local variable, so it must have run before this returns.
    RoleSpineController* Load(const std::string& res) {
        Engine::Ref<RoleSpineController> loaded;
        Korvo::Asset()->LoadTemplateAsync(
            "RoleSpine/RoleSpine_" + res, canvas->transform(),
            [&](Engine::GameObject* go) { loaded = go ? go->GetComponent<RoleSpineController>() : nullptr; });
        Frames(2);
        return loaded.get();
    }

    /// A press and release at the middle of the portrait.
    void Click(RoleSpineController* portrait) {
        Engine::Vector3 corners[4];
        portrait->gameObject()->rectTransform()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their average is the middle even for a
        // portrait that is moved or scaled.
        Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        auto& events = Engine::EventSystem::Of(world());
        events.Process({0, Engine::PointerPhase::Down, middle});
        events.Process({0, Engine::PointerPhase::Up, middle});
    }

    Testing::SaveRun run;
    Engine::Canvas* canvas = nullptr;
    FakeOffer* offer = nullptr;
    std::vector<std::string> opens;
};

/// The shipped fighter table with fighter 20 sold for diamonds instead of hidden.
TableSource TablesWithFighter20ForDiamonds() {
    std::ifstream in(Engine::AssetCatalog::DefaultRoot() / "Config/RoleTable.json");
    nlohmann::json roles = nlohmann::json::parse(in);
    for (auto& role : roles) {
        // Only this row changes, so a difference in behaviour comes from the way the fighter is
        // unlocked.
        if (role.at("ID") == 20) role["Unlock"] = static_cast<int>(Table::UnlockType::Diamond);
    }
    return Testing::ShippedTablesExcept({{"Config/RoleTable", roles.dump()}});
}

} // namespace

// Taps: 'q' a quarter second after the previous one, 'p' after a pause of exactly 0.5 s.
TEST(RoleSpineClicks, QuickSeriesOnFighter20OpensTheOfferFromTheEleventhTap) {
    struct Case {
        const char* name;
        std::string res;
        std::string taps;
        bool owned;
        bool hidden;
        size_t opens;
    };
    const std::string ten(10, 'q');
    // The offer comes on tap 11 and on each later one, so 14 quick taps open it 4 times. The tap
    // after a pause is the first of a new series: with nine more it makes 10 and opens nothing,
    // with ten more it makes 11 and opens once.
    const std::vector<Case> cases{
        {"ten quick taps", "Hedgehog", ten, false, true, 0},
        {"the eleventh", "Hedgehog", ten + "q", false, true, 1},
        {"and every further one", "Hedgehog", ten + "qqqq", false, true, 4},
        {"a pause restarts", "Hedgehog", ten + "p" + "qqqqqqqqq", false, true, 0},
        {"the new series counts again", "Hedgehog", ten + "p" + ten, false, true, 1},
        {"owned", "Hedgehog", ten + "qqqq", true, true, 0},
        {"not hidden", "Hedgehog", ten + "qqqq", false, false, 0},
        {"another fighter", "Frog", ten + "qqqq", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortraitRun run(c.hidden ? LoadTableAsset : TablesWithFighter20ForDiamonds());
        if (c.owned) DataMgr::role().UnlockRole(20);
        RoleSpineController* portrait = run.Load(c.res);
        ASSERT_NE(portrait, nullptr);
        for (char tap : c.taps) {
            // Two frames give 0.5 s, which is just enough to break a series; one frame gives 0.25
            // s and continues it.
            run.Frames(tap == 'p' ? 2 : 1);
            run.Click(portrait);
        }
        EXPECT_EQ(run.opens, std::vector<std::string>(c.opens, "HiddenRoleUI"));
        EXPECT_EQ(run.offer->offered, std::vector<int>(c.opens, 20));
        EXPECT_EQ(run.offer->withCallback, 0);
        // Reaching the offer is also what marks the fighter as unlockable; in every case without
        // an offer the mark stays off.
        EXPECT_EQ(DataMgr::role().CanUnlockHiddenRole(20), c.opens > 0);
    }
}

TEST(RoleSpineClicks, WithoutAUIManagerTheOfferLogsOneLine) {
    PortraitRun run;
    VantaFramework::PanelOpener::Install(run.world(), nullptr);
    RoleSpineController* portrait = run.Load("Hedgehog");
    ASSERT_NE(portrait, nullptr);
    LogCapture log;
    for (int i = 0; i < 11; ++i) {
        run.Frames();
        run.Click(portrait);
    }
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No UI manager to open HiddenRoleUI"), 1);
    // The mark does not depend on the panel opening.
    EXPECT_TRUE(DataMgr::role().CanUnlockHiddenRole(20));
}

TEST(RoleSpineAnimations, ClickPlaysOnceThenDefaultLoopsAgain) {
    PortraitRun run;
    RoleSpineController* portrait = run.Load("Fox");
    ASSERT_NE(portrait, nullptr);
    Engine::SkeletonAnimation* skeleton = portrait->skeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "default");
    run.Click(portrait);
    EXPECT_EQ(skeleton->CurrentAnimation(0), "click");
    run.Frames();
    // A tap while it plays does not start it again.
    run.Click(portrait);
    run.Frames();
    EXPECT_EQ(skeleton->CurrentAnimation(0), "click");
    // Two frames since the first click make 0.5 s; had the second tap restarted it, the time would
    // be 0.25.
    EXPECT_FLOAT_EQ(skeleton->TrackTime(0), 0.5f);
    run.Frames(); // 0.75 s: past the 0.7 s reaction
    EXPECT_EQ(skeleton->CurrentAnimation(0), "default");
    // Listeners added by panels hear the clicks; an uninteractable portrait ignores them.
    int heard = 0;
    portrait->AddClickListen([&heard] { ++heard; });
    run.Click(portrait);
    portrait->UnInteractable();
    run.Click(portrait);
    EXPECT_EQ(heard, 1);
}

TEST(RoleSpineGun, WeaponSkinPicksTheGoldLookOnlyForThePlayersTopLevelGun) {
    struct Case {
        const char* name;
        int weaponID;
        bool isPlayer;
        int level;           // -1: not owned
        const char* picture; // nullptr: no gun shown
    };
    // Only the player's own gun at level 5 gets the picture ending in _1; level 4, another
    // fighter's hand or a gun not owned gives the plain one.
    const std::vector<Case> cases{
        {"no gun", 0, true, 5, nullptr},
        {"the player's gun at level 5", 7, true, 5, "GunIcon/gun07_1"},
        {"the player's gun below it", 7, true, 4, "GunIcon/gun07"},
        {"someone else's gun", 7, false, 5, "GunIcon/gun07"},
        {"a gun the player lacks", 12, true, -1, "GunIcon/gun12"},
        {"the last gun", 16, true, 5, "GunIcon/gun16_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortraitRun run;
        // Level -1 stands for a gun the player lacks, and weapon 0 is no gun, so neither is
        // unlocked. The unlock comes before the upgrade.
        if (c.level >= 0 && c.weaponID > 0) {
            DataMgr::weapon().UnlockWeapon(c.weaponID);
            DataMgr::weapon().UpgradeWeapon(c.weaponID, c.level);
        }
        RoleSpineController* portrait = run.Load("Fox");
        ASSERT_NE(portrait, nullptr);
        portrait->SetWeaponSkin(c.weaponID, c.isPlayer);
        run.Frames(2);
        Engine::Image* gun = portrait->imgGun.get();
        ASSERT_NE(gun, nullptr);
        if (!c.picture) {
            EXPECT_FALSE(gun->enabled());
            EXPECT_EQ(gun->sprite(), nullptr);
            continue;
        }
        ASSERT_NE(gun->sprite(), nullptr);
        EXPECT_TRUE(gun->enabled());
        EXPECT_EQ(gun->sprite()->key(), c.picture);
        Engine::RectTransform* rect = gun->gameObject()->rectTransform();
        EXPECT_EQ(rect->size(), gun->sprite()->size());
        EXPECT_EQ(rect->anchoredPosition(), portrait->gunPos[c.weaponID]);
    }
}

TEST(RoleSpineGun, AWeaponWithoutAPlaceIsRefused) {
    PortraitRun run;
    RoleSpineController* portrait = run.Load("Fox");
    ASSERT_NE(portrait, nullptr);
    LogCapture log;
    // 17 is the first number past the last gun and -1 the first below zero, so both ends of the
    // range are tried.
    portrait->SetWeaponSkin(17, true);
    portrait->SetWeaponSkin(-1, true);
    run.Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error, "RoleSpine_Fox: no place for gun 17"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "RoleSpine_Fox: no place for gun -1"), 1);
    EXPECT_EQ(portrait->imgGun->sprite(), nullptr);
}

/// Fox's portrait holding gun 3.
class RoleSpineDispose : public ::testing::Test {
protected:
    void SetUp() override {
        portrait = run.Load("Fox");
        ASSERT_NE(portrait, nullptr);
        portrait->SetWeaponSkin(3, true);
        run.Frames(2);
        // Held as a shared pointer so the test can still ask the catalogue about this sprite after
        // the portrait is gone. The catalogue keeps its own count, which this pointer does not
        // raise.
        gun = portrait->imgGun->sprite();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(run.catalog().ReferenceCount(gun.get()), 1);
    }

    PortraitRun run;
    RoleSpineController* portrait = nullptr;
    std::shared_ptr<Engine::Sprite> gun;
};

TEST_F(RoleSpineDispose, ReleasesTheGunAndTheInstanceThroughTheAssetService) {
    Engine::Ref<Engine::GameObject> instance(portrait->gameObject());
    LogCapture log;
    portrait->Dispose();
    // A second call must do nothing: neither lower the count again nor log a complaint.
    portrait->Dispose();
    EXPECT_FALSE(instance);
    EXPECT_EQ(run.catalog().ReferenceCount(gun.get()), 0);
    run.Frames();
    EXPECT_TRUE(log.Entries().empty()); // the catalogue knew the instance; nothing released twice
}

TEST_F(RoleSpineDispose, APortraitThatGoesWithItsPanelStillLetsGoOfItsGun) {
    // Dispose is not called here; destroying the canvas, the portrait's parent, has to be enough
    // to give the gun back.
    Engine::GameObject::Destroy(run.canvas->gameObject());
    run.Frames();
    EXPECT_EQ(run.catalog().ReferenceCount(gun.get()), 0);
}

TEST(RoleSpineLoaderTest, ShowsFighter14PlacedAndDeafToTouches) {
    PortraitRun run;
    Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel", run.canvas->transform());
    Engine::GameObject::CreateUI("Backdrop", panel->transform())->AddComponent<Engine::Image>();
    Engine::GameObject* cover = Engine::GameObject::CreateUI("Cover", panel->transform());
    // Moved aside so that the cover, which lies in front of the portrait's slot, does not take the
    // touch tested below.
    cover->rectTransform()->SetAnchoredPosition({400, 0});
    cover->AddComponent<Engine::Image>();
    auto* loader = panel->AddComponent<RoleSpineLoader>();
    // The loader puts 14 in place of this, so the 3 shows that the field set here is not what
    // decides the fighter.
    loader->roleID = 3;
    loader->position = {40, -30};
    loader->rotation = {0, 0, 15};
    loader->size = {0.5f, 0.5f, 1};
    loader->order = 1;
    run.Frames(3);
    RoleSpineController* portrait = loader->roleSpine();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(loader->roleID, 14);
    EXPECT_EQ(portrait->m_RoleID, 14);
    Engine::GameObject* go = portrait->gameObject();
    EXPECT_EQ(go->name(), "RoleSpine_Frog");
    EXPECT_EQ(go->transform()->parent(), panel->transform());
    EXPECT_EQ(go->rectTransform()->anchoredPosition(), (Vector2{40, -30}));
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 15, 1e-3f);
    EXPECT_EQ(go->transform()->localScale(), (Engine::Vector3{0.5f, 0.5f, 1}));
    // Order 1 puts the portrait between Backdrop at 0 and Cover, which moves up to 2.
    EXPECT_EQ(go->transform()->GetSiblingIndex(), 1);
    // Touches pass through the portrait to the backdrop behind it.
    Engine::Graphic* hit = Engine::RaycastUI(Engine::UISystem::Of(run.world()), {640 + 40, 360 - 30});
    // The point is (680, 330), the portrait's own position counted from the centre at (640, 360),
    // so without the pass-through the portrait would be hit.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name(), "Backdrop");
    // The loader going disposes the portrait.
    Engine::Ref<Engine::GameObject> instance(go);
    // Destroys the loader component alone; the panel stays, so the portrait goes because of the
    // loader and not its parent.
    Engine::GameObject::Destroy(loader);
    run.Frames();
    EXPECT_FALSE(instance);
}
