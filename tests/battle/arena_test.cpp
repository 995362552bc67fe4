/*
 * Tests what an arena does by itself around the fighters: spawning items, choosing born points,
 * showing the mode's furniture, and moving platforms, springs, birds, clouds, parallax layers and
 * vanes. The map tests mostly build on ArenaFixture, which sets the mode, creates a match
 * controller and gives the map its points; stepping the world then lets the spawn timer run, or
 * CreateItem is called directly. The remaining tests build their prop by hand in a fresh world and
 * compare its motion with figures worked out from its speed and the 0.02 s step.
 */
#include "battle/arena/bird.h"
#include "battle/arena/cloud.h"
#include "battle/arena/fun.h"
#include "battle/arena/map_cfg.h"
#include "battle/arena/move_map_bg.h"
#include "battle/arena/platform.h"
#include "battle/arena/spring.h"
#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/unit/item.h"
#include "content/animator_library.h"
#include "content/pickups.h"
#include "engine/animation/animator.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Scrapfur::GameModelType;
using Scrapfur::GameStatue;
using Scrapfur::MapCfg;
using Scrapfur::TeamType;

/// A match controller in a chosen state and an arena root with three item points and two
/// points per born list, in a world whose catalogue serves the real item.
struct ArenaFixture {
    // The defaults, a team match that is running, are a state in which items do spawn.
    explicit ArenaFixture(GameModelType mode = GameModelType::Team, GameStatue state = GameStatue::Running) {
        // The mode goes first because the map reads it on creation to choose its furniture.
        GameData::SetMode(mode);
        Engine::AssetCatalog::Of(world.world()).RegisterTemplate(MapCfg::kItemKey, Scrapfur::Content::BuildItem);
        match = GameObject::Create("GameManager")->AddComponent<Scrapfur::GameManager>();
        match->gameStatue = state;
        GameObject* root = GameObject::Create("Arena");
        // There is no ConstructionScope here, so the component wakes before its point lists are
        // filled. That is enough for spawning and born points, which use the lists later.
        map = root->AddComponent<MapCfg>();
        // Item points lie at x = 0, 4 and 8.
        for (int i = 0; i < 3; ++i) map->propPoint.emplace_back(Point(root, {i * 4.0f, 1}));
        for (float x : {-6.0f, -5.0f}) map->blueBornPoint.emplace_back(Point(root, {x, 0}));
        for (float x : {5.0f, 6.0f}) map->redBornPoint.emplace_back(Point(root, {x, 0}));
        for (float x : {-1.0f, 1.0f}) map->randomBornPoint.emplace_back(Point(root, {x, 0}));
    }

    static Transform* Point(GameObject* root, Vector2 at) {
        GameObject* go = GameObject::Create("Point", root->transform());
        go->transform()->SetPosition(at);
        return go->transform();
    }

    /// Puts a stand-in child on every item point except `free` (-1: all taken).
    void Occupy(int free) {
        for (int i = 0; i < static_cast<int>(map->propPoint.size()); ++i) {
            // A point with a child counts as taken, whatever the child is; -1 matches no index, so
            // nothing is left free.
            if (i != free) GameObject::Create("Taken", map->propPoint[i].get());
        }
    }

    /// Items waiting at each point.
    std::vector<int> ItemsPerPoint() const {
        std::vector<int> out;
        for (const auto& point : map->propPoint) {
            int n = 0;
            for (Transform* child : point->children()) n += child->GetComponent<Scrapfur::Item>() ? 1 : 0;
            out.push_back(n);
        }
        return out;
    }

    // The world owns the objects; match and map below are borrowed pointers and are good as long
    // as it lives.
    Testing::TestWorld world;
    Scrapfur::GameManager* match = nullptr;
    MapCfg* map = nullptr;
};

TEST(MapCfgTest, CreationSetsTheIntervalAndShowsOnlyTheModesFurniture) {
    struct Case {
        GameModelType mode;
        bool bombSite;
        bool flags;
    };
    // Site and flag start switched off, so in their own mode they must have been turned on, and
    // the Team row shows that neither comes on by itself.
    for (const Case& c : {Case{GameModelType::Blast, true, false}, Case{GameModelType::CaptureFlag, false, true},
                          Case{GameModelType::Team, false, false}}) {
        Testing::TestWorld world;
        GameData::SetMode(c.mode);
        MapCfg* map = nullptr;
        GameObject* site = nullptr;
        GameObject* flag = nullptr;
        {
            // Built like a template: the fields are filled before Awake runs.
            Engine::ConstructionScope scope(world.world());
            // Waking is held back until the scope closes, which is why the checks stand after its
            // brace.
            GameObject* root = GameObject::Create("Arena");
            map = root->AddComponent<MapCfg>();
            site = GameObject::Create("BombPos", root->transform());
            site->SetActive(false);
            flag = GameObject::Create("Flag", root->transform());
            flag->SetActive(false);
            map->bombPos = site->transform();
            map->flag = flag;
        }
        EXPECT_EQ(map->itemCreatedInterval, 10) << NameOf(c.mode);
        EXPECT_EQ(site->activeSelf(), c.bombSite) << NameOf(c.mode);
        EXPECT_EQ(flag->activeSelf(), c.flags) << NameOf(c.mode);
    }
}

// The clock passes 9.9 s with nothing, 10.1 s with one item and 20.1 s with two. The second lands
// on another point, since the first is still taken.
TEST(MapCfgTest, AnItemComesEveryTenSecondsOntoAFreePointAsAPickUpOfKindOneToEight) {
    ArenaFixture f;
    f.world.StepSeconds(9.9);
    EXPECT_EQ(f.ItemsPerPoint(), (std::vector<int>{0, 0, 0}));
    f.world.StepSeconds(0.2);
    std::vector<int> items = f.ItemsPerPoint();
    EXPECT_EQ(items[0] + items[1] + items[2], 1);
    f.world.StepSeconds(10);
    items = f.ItemsPerPoint();
    ASSERT_EQ(items[0] + items[1] + items[2], 2);
    for (const auto& point : f.map->propPoint) {
        if (point->childCount() == 0) continue;
        Transform* item = point->GetChild(0);
        auto* pickUp = item->GetComponent<Scrapfur::Item>();
        EXPECT_GE(static_cast<int>(pickUp->itemType), 1);
        EXPECT_LE(static_cast<int>(pickUp->itemType), 8);
        EXPECT_EQ(item->localPosition(), Vector3::zero());
        EXPECT_FLOAT_EQ(item->localScale().x, 0.8f);
        // Child 0 is not a picture of a kind and is skipped; from 1 on the index equals the kind,
        // so an item of kind 3 shows child 3 and hides the others.
        for (int i = 1; i < item->childCount(); ++i) {
            EXPECT_EQ(item->GetChild(i)->gameObject()->activeSelf(), i == static_cast<int>(pickUp->itemType));
        }
    }
}

TEST(MapCfgTest, WithEveryPointTakenNothingComesAndTheWaitStartsAgain) {
    ArenaFixture f;
    f.Occupy(-1);
    f.world.StepSeconds(10.1);
    EXPECT_EQ(f.ItemsPerPoint(), (std::vector<int>{0, 0, 0}));
    // The failed try also sets lastCreateTime, so the wait runs from it.
    const float waitedFrom = f.map->lastCreateTime;
    EXPECT_GT(waitedFrom, 10);
    // A point frees up at once; the next try is still 10 s after the failed one.
    for (Transform* child : f.map->propPoint[1]->children()) GameObject::Destroy(child->gameObject());
    // This reaches 19.9 s, still short of ten seconds after the failed try; the 0.3 s further down
    // carry it past that.
    f.world.StepSeconds(9.8);
    EXPECT_EQ(f.ItemsPerPoint(), (std::vector<int>{0, 0, 0}));
    f.world.StepSeconds(0.3);
    EXPECT_EQ(f.ItemsPerPoint(), (std::vector<int>{0, 1, 0}));
}

TEST(MapCfgTest, TheOnlyFreePointAlwaysGetsTheItem) {
    for (int free = 0; free < 3; ++free) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            ArenaFixture f;
            Engine::Random::InitState(seed);
            f.Occupy(free);
            // Called directly, without the timer. The three steps after it give the item time to
            // arrive and are far too short for a timed one to join in.
            f.map->CreateItem();
            f.world.Step(3);
            std::vector<int> want(3, 0);
            want[free] = 1;
            EXPECT_EQ(f.ItemsPerPoint(), want) << "free point " << free << ", seed " << seed;
        }
    }
}

TEST(MapCfgTest, SeveralFreePointsAreAllUsed) {
    ArenaFixture f;
    std::set<int> used;
    // Thirty rounds of four steps take 2.4 s, less than the ten-second interval, so the items seen
    // come from these calls and not from the timer.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::InitState(seed);
        f.map->CreateItem();
        f.world.Step(3);
        std::vector<int> items = f.ItemsPerPoint();
        for (int i = 0; i < 3; ++i) {
            if (items[i] == 0) continue;
            used.insert(i);
            GameObject::Destroy(f.map->propPoint[i]->GetChild(0)->gameObject());
        }
        // One more step lets the destroyed item leave its point, so that the next round begins
        // with three free ones.
        f.world.Step();
    }
    EXPECT_EQ(used, (std::set<int>{0, 1, 2}));
}

TEST(MapCfgTest, NoItemInTheGrenadesModeOrOutsideTheRunningState) {
    struct Case {
        GameModelType mode;
        GameStatue state;
    };
    for (const Case& c : {Case{GameModelType::Grenades, GameStatue::Running},
                          Case{GameModelType::Team, GameStatue::End}, Case{GameModelType::Team, GameStatue::Start}}) {
        ArenaFixture f(c.mode, c.state);
        // Two intervals fit into 25 s, so an item would have shown if the mode or the state
        // allowed it.
        f.world.StepSeconds(25);
        EXPECT_EQ(f.ItemsPerPoint(), (std::vector<int>{0, 0, 0})) << NameOf(c.mode) << " " << NameOf(c.state);
    }
    // A match that ends stops the spawning at once.
    ArenaFixture f;
    // One item arrives while the match runs; the 25 s after its end would have brought two more.
    f.world.StepSeconds(10.1);
    f.match->gameStatue = GameStatue::End;
    f.world.StepSeconds(25);
    std::vector<int> items = f.ItemsPerPoint();
    EXPECT_EQ(items[0] + items[1] + items[2], 1);
}

TEST(MapCfgTest, BornPointsFollowTheTeam) {
    ArenaFixture f;
    struct Case {
        TeamType team;
        std::set<float> xs;
    };
    for (const Case& c : {Case{TeamType::Blue, {-6, -5}}, Case{TeamType::Red, {5, 6}}, Case{TeamType::None, {-1, 1}}}) {
        std::set<float> seen;
        // Forty draws from two points make it very unlikely that one is never picked. The set must
        // match exactly, so a point from another team's list fails as well.
        for (int i = 0; i < 40; ++i) {
            Vector3 p = f.map->GetRandomBornPoint(c.team);
            EXPECT_EQ(p.y, 0);
            seen.insert(p.x);
        }
        EXPECT_EQ(seen, c.xs) << NameOf(c.team);
    }
    Engine::LogCapture log;
    // 7 is none of the three teams: the answer falls back to the origin and the error names the
    // number.
    EXPECT_EQ(f.map->GetRandomBornPoint(static_cast<TeamType>(7)), Vector3::zero());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "错误的队伍类型:7"));
}

TEST(MapCfgTest, TheBombEffectShowsOnlyInTheBombMode) {
    for (GameModelType mode : {GameModelType::Blast, GameModelType::Team}) {
        ArenaFixture f(mode);
        GameObject* site = GameObject::Create("BombPos", f.map->transform());
        GameObject* fire = GameObject::Create("FireDeath", site->transform());
        fire->SetActive(false);
        // The test hands over the site alone, so PlayBombEffect has to reach the fire through it.
        f.map->bombPos = site->transform();
        f.map->PlayBombEffect();
        EXPECT_EQ(fire->activeSelf(), mode == GameModelType::Blast) << NameOf(mode);
    }
}

/// A kinematic mover of 1 m/s with a 2 m/s conveyor.
Scrapfur::Platform* MakePlatform() {
    GameObject* go = GameObject::Create("Platform");
    go->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    GameObject* surface = GameObject::Create("Surface", go->transform());
    surface->AddComponent<Engine::BoxCollider2D>()->SetSize({2, 0.3f});
    auto* platform = go->AddComponent<Scrapfur::Platform>();
    // Speeds are set after the component has woken, so waking cannot depend on them. The conveyor
    // sits on the child that carries the collider, while the body that moves is the parent's.
    platform->moveSpeed = 1;
    platform->effectorSpeed = 2;
    platform->effector2D = surface->AddComponent<Engine::SurfaceEffector2D>();
    return platform;
}

// At 1 m/s the platform first goes back for pi/2 s, then forward for pi s, which takes it from
// -pi/2 m to +pi/2 m. The short first swing is what keeps the start in the middle.
TEST(PlatformTest, ReversesAtHalfPiThenEveryPiAndSwingsAroundItsStart) {
    Testing::TestWorld world;
    Scrapfur::Platform* platform = MakePlatform();
    EXPECT_FLOAT_EQ(platform->timer, -1.5707964f);
    std::vector<float> flips;
    // Starts at -1 because the first swing goes left; otherwise step 1 would count as a flip.
    float direction = -1;
    float lastX = 0;
    float minX = 0;
    // The fourth flip would come at 7pi/2, about 11 s, so ten seconds hold exactly three.
    const int steps = 500; // 10 s: flips at pi/2, 3pi/2, 5pi/2
    for (int i = 1; i <= steps; ++i) {
        world.Step();
        const float x = platform->transform()->position().x;
        const float moved = x - lastX;
        lastX = x;
        minX = std::min(minX, x);
        const float d = moved < 0 ? -1.0f : 1.0f;
        // The conveyor must turn in the same step as the platform: 2 going right, -2 going left.
        EXPECT_FLOAT_EQ(platform->effector2D->speed(), 2 * d) << "step " << i;
        if (d != direction) flips.push_back(i * 0.02f);
        direction = d;
    }
    ASSERT_EQ(flips.size(), 3u);
    for (size_t k = 0; k < flips.size(); ++k) {
        // A flip can be seen only at a step, so it may be off by one step of 0.02 s.
        EXPECT_NEAR(flips[k], Engine::Mathf::PI / 2 + k * Engine::Mathf::PI, 0.021f) << "flip " << k;
    }
    EXPECT_NEAR(minX, -Engine::Mathf::PI / 2, 0.03f) << "first swing goes back pi/2 m";
}

// Three pieces touching the pad at once still give one launch: the rise stays near 14, where
// repeated launches would add up. An untagged body gets no push and no animation.
TEST(SpringTest, LaunchesAFighterOnceAlongItsDirectionAndNothingElse) {
    struct Case {
        const char* tag;
        int pieces; // colliders of the body that land at once (a fighter has its body, frame, feet)
    };
    for (Case c : {Case{"Player", 1}, Case{"Player", 3}, Case{"Untagged", 1}}) {
        SCOPED_TRACE(std::string(c.tag) + " x" + std::to_string(c.pieces));
        Testing::TestWorld world;
        Scrapfur::Content::AnimatorLibrary animators(Engine::AssetCatalog::Of(world.world()));
        GameObject* pad = GameObject::Create("Spring");
        pad->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        pad->AddComponent<Engine::BoxCollider2D>()->SetSize({0.9f, 0.15f});
        pad->AddComponent<Engine::Animator>()->SetController(animators.Get("Spring"));
        auto* spring = pad->AddComponent<Scrapfur::Spring>();
        spring->forceDir = {0, 1};
        spring->force = 14;

        GameObject* fighter = GameObject::Create("Fighter");
        fighter->transform()->SetPosition({0, 1});
        auto* body = fighter->AddComponent<Engine::Rigidbody2D>();
        body->SetFreezeRotation(true);
        // The first piece is the fighter itself and the others are its children without a body of
        // their own, so they land as parts of one body. They share one place and size, which makes
        // them touch together.
        for (int i = 0; i < c.pieces; ++i) {
            GameObject* piece = i == 0 ? fighter : GameObject::Create("Piece", fighter->transform());
            piece->SetTag(c.tag);
            piece->SetLayer(Engine::LayerMask::NameToLayer("Role"));
            piece->AddComponent<Engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        }

        auto* animator = pad->GetComponent<Engine::Animator>();
        // The peak is kept because gravity slows the rise again before the 60 steps are over.
        float top = 0;
        bool bounced = false;
        for (int i = 0; i < 60; ++i) {
            world.Step();
            top = std::max(top, body->velocity().y);
            // Remembered once seen, since the animator may have left Bounce by the last step.
            bounced = bounced || animator->currentStateName() == "Bounce";
        }
        // string_view compares the text; comparing the two char pointers would compare addresses.
        const bool player = std::string_view(c.tag) == "Player";
        EXPECT_NEAR(top, player ? 14.0f : 0.0f, 0.5f) << "fastest rise";
        EXPECT_EQ(bounced, player);
    }
}

TEST(PropTest, BirdsAndCloudsComeBackOnTheRightPastTheirLeftLimit) {
    Testing::TestWorld world;
    Engine::Random::InitState(7);
    GameObject* birdObject = GameObject::Create("Bird");
    // One step covers 2.5 * 0.02 = 0.05, so from -23.99 the bird reaches -24.04, past its limit.
    birdObject->transform()->SetPosition({-23.99f, 7});
    auto* bird = birdObject->AddComponent<Scrapfur::Bird>();
    bird->moveSpeed = 2.5f;
    bird->moveRange = {-24, 24};

    GameObject* cloudObject = GameObject::Create("Cloud");
    // Just 0.001 short of the limit, because the speed is drawn: even the slowest, 0.3, covers
    // 0.006 in a step and crosses it.
    cloudObject->transform()->SetPosition({-25.999f, 11});
    auto* cloud = cloudObject->AddComponent<Scrapfur::Cloud>();
    cloud->moveSpeedRange = {0.3f, 0.7f};
    cloud->moveRangeX = {-26, 26};
    cloud->moveRangeY = {10, 12.5f};

    // The limit is tested before the move, so a prop ends this step outside and is brought back in
    // the next.
    world.Step(); // both move left past the limit
    EXPECT_LT(birdObject->transform()->position().x, -24);
    EXPECT_LT(cloudObject->transform()->position().x, -26);
    EXPECT_GE(cloud->moveSpeed, 0.3f);
    EXPECT_LE(cloud->moveSpeed, 0.7f);
    world.Step(); // back on the right, moved by one frame
    // The bird is put at 24 and then moves its 0.05 in the same step, ending at 23.95 with its
    // height unchanged. The cloud does the same at its own speed, and its height must lie in the
    // range given.
    EXPECT_NEAR(birdObject->transform()->position().x, 24 - 2.5f * 0.02f, 1e-4f);
    EXPECT_EQ(birdObject->transform()->position().y, 7);
    const Vector3 c = cloudObject->transform()->position();
    EXPECT_NEAR(c.x, 26 - cloud->moveSpeed * 0.02f, 1e-4f);
    EXPECT_GE(c.y, 10);
    EXPECT_LE(c.y, 12.5f);
    EXPECT_GE(cloud->moveSpeed, 0.3f);
    EXPECT_LE(cloud->moveSpeed, 0.7f);
}

TEST(PropTest, ParallaxFollowsTheCameraAndVanesTurn) {
    Testing::TestWorld world;
    // The layer is never handed a camera; it finds this one by its name.
    GameObject* camera = GameObject::Create(Scrapfur::MoveMapBG::kCameraName);
    GameObject* layer = GameObject::Create("Hills");
    layer->transform()->SetPosition({0, 3, 5});
    layer->AddComponent<Scrapfur::MoveMapBG>()->ratio = 0.75f;
    GameObject* mill = GameObject::Create("Windmill");
    GameObject* vane = GameObject::Create("Vane", mill->transform());
    auto* fun = mill->AddComponent<Scrapfur::Fun>();
    fun->rotateSpeed = 24;
    fun->imgVane = vane->transform();

    camera->transform()->SetPosition({8, 2, -10});
    world.Step(10);
    // The layer takes 0.75 of the camera's x, 8 * 0.75 = 6, and keeps its own y and z. Ten steps
    // give the same place as one would, so the shift does not add up.
    EXPECT_EQ(layer->transform()->position(), (Vector3{6, 3, 5}));
    // Ten steps are 0.2 s, which at 24 degrees a second makes 4.8.
    EXPECT_NEAR(vane->transform()->localEulerAngles().z, 24 * 0.2f, 1e-3f);
}

} // namespace
