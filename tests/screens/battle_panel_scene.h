#pragma once

#include "battle/core/game_data.h"
#include "battle/hud/player_controls.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/play_ui.h"
#include "screens/screens.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A match scene whose HUD is the battle panel, opened through the UI manager as the match opens
// it, over a camera at the origin with the battle's size: 720 pixels show 7 m.
namespace BattlePanelScene {

class Scene : public ::testing::Test {
protected:
    /// The match in `mode` on a screen of `screen` pixels, the panel open; call first.
    void Start(Scrapfur::GameModelType mode = Scrapfur::GameModelType::Team, Engine::Vector2 screen = {1280, 720}) {
        MakeScene(mode, screen);
        OpenPanel();
    }
    /// The match without the panel (to set the channel up before the panel reads it).
    void MakeScene(Scrapfur::GameModelType mode, Engine::Vector2 screen = {1280, 720}) {
        scene = std::make_unique<Testing::FighterScene>(mode);
        Scrapfur::RegisterScreens(world());
        Engine::UISystem::Of(world()).SetScreenSize(screen);
        camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 3.5f;
        scene->AddGround({0, -0.5f}, {40, 1});
        scene->UsePools();
    }
    /// Opens the panel as the match does and makes it the match's HUD.
    void OpenPanel() {
        VantaFramework::Korvo::UI()->Open<Scrapfur::PlayUI>([this](Scrapfur::PlayUI* opened) { panel = opened; });
        Step();
        ASSERT_NE(panel, nullptr);
        match()->m_PlayUI = panel;
    }

    Engine::World& world() { return scene->world(); }
    Scrapfur::GameManager* match() { return scene->match; }
    Scrapfur::PlayerControls& controls() { return Scrapfur::PlayerControls::Of(world()); }
    void Step(int frames = 1) { scene->Step(frames); }
    void StepSeconds(double seconds) { scene->StepSeconds(seconds); }

    /// A fighter with its overlay loaded; the player's is activated and connected, standing on
    /// the ground.
    Scrapfur::Role* AddFighter(bool isPlayer, Scrapfur::TeamType team, float x = 0, const std::string& name = "") {
        Scrapfur::RoleData data = Testing::MakeRoleData(isPlayer, team);
        if (!name.empty()) data.userName = name;
        Scrapfur::Role* role = scene->AddFighter(data, {x, 0});
        EXPECT_NE(role, nullptr);
        if (!role) return nullptr;
        match()->roleList.emplace_back(role);
        Step(); // the overlay arrives, as it does long before the start count-down ends
        if (isPlayer) {
            match()->player = role;
            role->ActivateRole();
        }
        return role;
    }
    Scrapfur::Role* AddPlayer(float x = 0) {
        Scrapfur::Role* player = AddFighter(true, Scrapfur::TeamType::Blue, x);
        StepSeconds(0.5); // settle on the ground
        return player;
    }

    /// The screen pixel at the middle of a widget.
    static Engine::Vector2 Middle(const Engine::Component* widget) {
        Engine::RectTransform* rect = widget->gameObject()->rectTransform();
        return rect->TransformPoint(rect->rect().center()).xy();
    }
    void Pointer(int id, Engine::PointerPhase phase, Engine::Vector2 at) {
        Engine::EventSystem::Of(world()).Process({id, phase, at});
    }
    void Press(int id, Engine::Vector2 at) { Pointer(id, Engine::PointerPhase::Down, at); }
    void Drag(int id, Engine::Vector2 at) { Pointer(id, Engine::PointerPhase::Move, at); }
    void Release(int id, Engine::Vector2 at) { Pointer(id, Engine::PointerPhase::Up, at); }

    /// Sends a message with one whole number, as the gun and the fighter do.
    static void Send(VantaFramework::MessageName name, int value) {
        VantaFramework::MessageData data;
        data.valueInt = value;
        VantaFramework::Korvo::Event()->Send(name, &data);
    }

    static bool Shown(const Engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

    std::unique_ptr<Testing::FighterScene> scene;
    Engine::Camera* camera = nullptr;
    Scrapfur::PlayUI* panel = nullptr;
};

} // namespace BattlePanelScene
