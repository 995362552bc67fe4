#pragma once

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/asset/template.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/battle/windows/play_ui_links.h"
#include "screens/screens.h"
#include "support/fighter_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A match scene with the battle windows built as the battle panel builds them: each part under
// the Bottom layer of the UI manager, linked to counters that stand in for the panel.
namespace BattleWindowsScene {

/// Every clip a source starts, by key.
class HeardOutput final : public Engine::AudioOutput {
public:
    explicit HeardOutput(std::vector<std::string>* heard) : m_Heard(heard) {}
    void Play(const Engine::AudioSource& source) override {
        if (source.clip()) m_Heard->push_back(source.clip()->key());
    }
    void Stop(const Engine::AudioSource&) override {}
    void Pause(const Engine::AudioSource&) override {}
    void Resume(const Engine::AudioSource&) override {}
    void SetVolume(const Engine::AudioSource&) override {}

private:
    std::vector<std::string>* m_Heard;
};

class Scene : public ::testing::Test {
protected:
    /// The match in `mode`; call first.
    void Start(Scrapfur::GameModelType mode) {
        scene = std::make_unique<Testing::FighterScene>(mode);
        Scrapfur::RegisterScreens(world());
        Engine::AudioOutput::Install(world(), std::make_unique<HeardOutput>(&heard));
    }

    Engine::World& world() { return scene->world(); }
    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(world()); }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }
    Scrapfur::GameManager* match() { return scene->match; }
    void Step(int frames = 1) { scene->Step(frames); }
    void StepSeconds(double seconds) { scene->StepSeconds(seconds); }

    /// A fighter of the match, in the next roster slot, with its score entry: fighter kind `roleID`
    /// wearing avatar `head`.
    Scrapfur::Role* AddFighter(const std::string& name, bool isPlayer, Scrapfur::TeamType team, int head = 1,
                               int roleID = 1) {
        Scrapfur::RoleData data = Testing::MakeRoleData(isPlayer, team);
        if (const auto* fighter = Scrapfur::DataMgr::role().GetRoleTable(roleID)) data.roleTable = *fighter;
        data.userName = name;
        data.userIconPath = "UserIcon/pipei_touxiang_" + std::to_string(head);
        Scrapfur::Role* role = scene->AddFighter(data, {static_cast<float>(match()->roleList.size()) * 3, 0});
        EXPECT_NE(role, nullptr);
        match()->roleList.emplace_back(role);
        match()->roleScoreDic.push_back({role, 0, 0});
        if (isPlayer) match()->player = role;
        return role;
    }

    /// The part "UI/PlayUI/<name>" (or any layout key) built under the Bottom layer; its root's T.
    template <class T>
    T* Part(const std::string& key) {
        auto part = catalog().LoadNow<Engine::Template>(key);
        EXPECT_NE(part, nullptr) << key;
        if (!part) return nullptr;
        Engine::GameObject* go = part->Instantiate(ui()->LayerRoot(VantaFramework::UILayer::Bottom));
        T* window = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(window, nullptr) << key;
        return window;
    }

    /// What the battle panel hands its windows: the five digits and two counters.
    Scrapfur::PlayUILinks Links() {
        Scrapfur::PlayUILinks links;
        for (int n = 1; n <= 5; ++n) {
            links.commonSprite.push_back(
                catalog().LoadNow<Engine::Sprite>("UIArt/BattleWindows/digit_" + std::to_string(n)));
        }
        links.openReturnWindow = [this] { ++returnWindowsOpened; };
        links.returnHome = [this] { ++returnedHome; };
        return links;
    }

    /// The digit an image shows (1 to 5), 0 for none or another picture.
    static int DigitOn(const Engine::Image* image) {
        if (!image || !image->enabled() || !image->sprite()) return 0;
        const std::string& key = image->sprite()->key();
        const std::string prefix = "UIArt/BattleWindows/digit_";
        return key.starts_with(prefix) ? std::stoi(key.substr(prefix.size())) : 0;
    }

    /// A press and release on the middle of the component's rectangle, as a finger does.
    void Tap(const Engine::Component* target) {
        ASSERT_NE(target, nullptr);
        Engine::RectTransform* rect = target->gameObject()->rectTransform();
        Engine::Vector3 middle = rect->TransformPoint(rect->rect().center());
        Engine::EventSystem& events = Engine::EventSystem::Of(world());
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, middle.xy()});
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, middle.xy()});
    }

    /// How often a clip was started.
    int Heard(const std::string& key) const {
        int n = 0;
        for (const std::string& clip : heard) n += clip == key;
        return n;
    }

    std::unique_ptr<Testing::FighterScene> scene;
    std::vector<std::string> heard;
    int returnWindowsOpened = 0;
    int returnedHome = 0;
};

} // namespace BattleWindowsScene
