#pragma once

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

#include <string>

// Small UI scenes: one canvas on a screen of a chosen size, boxes placed by their centre, and
// pointers fed straight into the event system. Screen and canvas pixels match at 1280×720.
namespace UIScene {

using namespace Engine;

struct Scene {
    explicit Scene(Vector2 screen = {1280, 720}) {
        UISystem::Of(world.world()).SetScreenSize(screen);
        canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    }

    Transform* root() const { return canvas->transform(); }
    EventSystem& events() { return EventSystem::Of(world.world()); }
    void Down(Vector2 at, int id = 0) { events().Process({id, PointerPhase::Down, at}); }
    void Move(Vector2 at, int id = 0) { events().Process({id, PointerPhase::Move, at}); }
    void Up(Vector2 at, int id = 0) { events().Process({id, PointerPhase::Up, at}); }
    /// Down at `from`, then moves in `steps` even steps to `to`, each followed by a frame (as
    /// input arrives at the start of a frame). The pointer stays down.
    void Drag(Vector2 from, Vector2 to, int steps = 5, int id = 0) {
        Down(from, id);
        for (int i = 1; i <= steps; ++i) {
            Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), id);
            world.Step();
        }
    }

    Testing::TestWorld world;
    Canvas* canvas = nullptr;
};

/// A UI object of `size` whose centre sits `offset` from its parent's centre.
inline GameObject* Box(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* rect = go->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return go;
}

/// A box with an image, so pointers hit it.
inline Image* ImageBox(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
    return Box(name, parent, offset, size)->AddComponent<Image>();
}

} // namespace UIScene
