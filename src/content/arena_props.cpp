/*
 * Turns the prop lists of an arena document into object trees. BuildArenaProps makes a group for
 * each kind of prop and passes it to that kind's builder, which creates a numbered child per list
 * entry and copies the entry's settings into the component that runs it. The builders share no
 * state and take the document as const. One link crosses the lists: the clouds' draw order is
 * worked out from the parallax layers.
 */
#include "content/arena_props.h"

#include "battle/arena/bird.h"
#include "battle/arena/cloud.h"
#include "battle/arena/fun.h"
#include "battle/arena/move_map_bg.h"
#include "battle/arena/platform.h"
#include "battle/arena/spring.h"
#include "battle/unit/box.h"
#include "content/animator_library.h"
#include "content/art_hint.h"
#include "content/object_tree.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Scrapfur::Content {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

/// Crates are pushed by every bullet; a few kilograms keep them from sliding away.
constexpr float kCrateMass = 5;
// Tower width as a share of the vane's size: a vane of 4 units gets a tower 1.2 wide.
constexpr float kTowerWidthOfVane = 0.3f;

void BuildSprings(const ArenaDocument& doc, Transform* group, AnimatorLibrary& animators) {
    for (size_t i = 0; i < doc.springs.size(); ++i) {
        const auto& def = doc.springs[i];
        // The document gives the foot but the child is placed by its centre, hence the half
        // height: foot y 1 and height 0.5 give y 1.25.
        GameObject* go = ChildAt(group, Numbered("Spring", i), {def.foot.x, def.foot.y + def.size.y / 2});
        go->SetLayer(Layer("Ground"));
        AddBox(go, def.size);
        AddArt(go, def.art, SortingLayer::Map, MapOrder::Spring, def.size);
        go->AddComponent<Engine::Animator>()->SetController(animators.Get("Spring"));
        auto* spring = go->AddComponent<Spring>();
        spring->forceDir = def.forceDir;
        spring->force = def.force;
    }
}

/// The moving object faces along the axis; the surface under it stays level.
void BuildPlatforms(const ArenaDocument& doc, Transform* group) {
    for (size_t i = 0; i < doc.platforms.size(); ++i) {
        const auto& def = doc.platforms[i];
        // The axis's direction counts here, not its length: {0, 2} gives 90 degrees and {-3, 0}
        // gives 180.
        const float angle = std::atan2(def.axis.y, def.axis.x) * Engine::Mathf::Rad2Deg;
        GameObject* go = ChildAt(group, Numbered("Platform", i), def.start.rect.centre);
        go->transform()->SetLocalEulerAngles({0, 0, angle});
        AddKinematicBody(go);
        GameObject* surface = Child(go->transform(), "Surface");
        // Cancels the parent's turn, 90 and -90 adding up to 0. Without it the box and art of a
        // platform moving straight up would stand on end.
        surface->transform()->SetLocalEulerAngles({0, 0, -angle});
        surface->SetLayer(Layer("Ground"));
        AddBox(surface, def.start.rect.size);
        AddArt(surface, def.start.art, SortingLayer::Map, MapOrder::Platform, def.start.rect.size);
        auto* platform = go->AddComponent<Platform>();
        platform->moveSpeed = def.moveSpeed;
        platform->effectorSpeed = def.effectorSpeed;
        // The effector belongs on the child that carries the box; Platform sits on the moving
        // parent and reaches it through this field.
        platform->effector2D = surface->AddComponent<Engine::SurfaceEffector2D>();
    }
}

void BuildBirds(const ArenaDocument& doc, Transform* group) {
    for (size_t i = 0; i < doc.birds.size(); ++i) {
        const auto& def = doc.birds[i];
        GameObject* go = ChildAt(group, Numbered("Bird", i), def.start.rect.centre);
        go->SetLayer(Layer("Trigger"));
        go->SetTag("Bird");
        AddKinematicBody(go);
        AddBox(go, def.start.rect.size, true);
        AddArt(go, def.start.art, SortingLayer::Map, MapOrder::Bird, def.start.rect.size);
        auto* bird = go->AddComponent<Bird>();
        bird->moveSpeed = def.moveSpeed;
        bird->moveRange = def.moveRange;
    }
}

void BuildClouds(const ArenaDocument& doc, Transform* group) {
    // Clouds draw in front of every parallax layer.
    int order = 0;
    // One above the highest layer, but never below 0: orders -3, 2 and 5 give 6, and an empty list
    // leaves 0.
    for (const auto& layer : doc.parallax) order = std::max(order, layer.order + 1);
    for (size_t i = 0; i < doc.clouds.size(); ++i) {
        const auto& def = doc.clouds[i];
        GameObject* go = ChildAt(group, Numbered("Cloud", i), def.start.rect.centre);
        AddArt(go, def.start.art, SortingLayer::Background, order, def.start.rect.size);
        auto* cloud = go->AddComponent<Cloud>();
        cloud->moveSpeedRange = def.moveSpeedRange;
        cloud->moveRangeX = def.moveRangeX;
        cloud->moveRangeY = def.moveRangeY;
    }
}

void BuildWindmills(const ArenaDocument& doc, Transform* group) {
    for (size_t i = 0; i < doc.windmills.size(); ++i) {
        const auto& def = doc.windmills[i];
        GameObject* go = ChildAt(group, Numbered("Windmill", i), def.hub);
        // The origin is the hub, so the tower hangs below it: a height of 6 centres it at -3, with
        // its top at the hub.
        GameObject* tower = Child(go->transform(), "Tower", {0, -def.towerHeight / 2, 0});
        AddArt(tower, def.towerArt, SortingLayer::Map, MapOrder::Windmill,
               {def.vaneSize * kTowerWidthOfVane, def.towerHeight});
        // Centred on the hub, so turning it spins the vane in place. The tower is its sibling, not
        // its child, and does not turn with it.
        GameObject* vane = Child(go->transform(), "Vane");
        AddArt(vane, def.vaneArt, SortingLayer::Map, MapOrder::Windmill, {def.vaneSize, def.vaneSize});
        auto* fun = go->AddComponent<Fun>();
        fun->rotateSpeed = def.rotateSpeed;
        fun->imgVane = vane->transform();
    }
}

/// A crate with four debris quarters whose colliders wait disabled until it breaks.
void BuildCrates(const ArenaDocument& doc, Transform* group) {
    for (size_t i = 0; i < doc.crates.size(); ++i) {
        const auto& def = doc.crates[i];
        GameObject* go = ChildAt(group, Numbered("Box", i), {def.foot.x, def.foot.y + def.size / 2});
        go->SetLayer(Layer("Ground"));
        go->SetTag("Box");
        // A plain body with a mass, not the kinematic one of platforms and birds, because crates
        // must give way when pushed.
        auto* body = go->AddComponent<Engine::Rigidbody2D>();
        body->SetMass(kCrateMass);
        AddBox(go, {def.size, def.size});
        auto* crate = go->AddComponent<Box>();
        crate->rigid = body;
        crate->spriteRenderer = AddArt(go, def.art, SortingLayer::Map, MapOrder::Crate, {def.size, def.size});
        // The quarters tile the crate exactly: with size 2, q is 0.5 and a piece is 1 by 1, so
        // centres at -0.5 and 0.5 cover -1 to 1 both ways without overlap.
        const float q = def.size / 4;
        const Vector2 piece{def.size / 2, def.size / 2};
        const Vector3 corners[] = {{-q, -q, 0}, {q, -q, 0}, {-q, q, 0}, {q, q, 0}};
        for (size_t k = 0; k < std::size(corners); ++k) {
            GameObject* debris = Child(go->transform(), Numbered("Debris", k), corners[k]);
            debris->SetLayer(Layer("Debris"));
            AddBox(debris, piece)->SetEnabled(false);
            AddArt(debris, def.debrisArt, SortingLayer::Map, MapOrder::Crate, piece);
            crate->debrisArr.emplace_back(debris->transform());
        }
    }
}

void BuildParallax(const ArenaDocument& doc, Transform* group) {
    for (size_t i = 0; i < doc.parallax.size(); ++i) {
        const auto& def = doc.parallax[i];
        GameObject* go = ChildAt(group, Numbered("Parallax", i), {0, def.y});
        // BuildClouds scans these same orders, so raising a layer's order in the document can lift
        // the clouds too.
        AddArt(go, def.art, SortingLayer::Background, def.order, def.size);
        go->AddComponent<MoveMapBG>()->ratio = def.ratio;
    }
}

} // namespace

// A group is created even when its list is empty, so the group names under root do not depend on
// the document.
void BuildArenaProps(const ArenaDocument& doc, Transform* root, AnimatorLibrary& animators) {
    BuildSprings(doc, Child(root, "Springs")->transform(), animators);
    BuildPlatforms(doc, Child(root, "Platforms")->transform());
    BuildBirds(doc, Child(root, "Birds")->transform());
    BuildClouds(doc, Child(root, "Clouds")->transform());
    BuildWindmills(doc, Child(root, "Windmills")->transform());
    BuildCrates(doc, Child(root, "Boxes")->transform());
    BuildParallax(doc, Child(root, "Parallax")->transform());
}

} // namespace Scrapfur::Content
