#pragma once

#include "engine/asset/asset_catalog.h"
#include "engine/input/frame_input.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/event_system.h"
#include "framework/core/korvo.h"
#include "framework/ui/layout/panel_templates.h"
#include "framework/ui/ui_manager.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/screens.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/services_run.h"

// A desktop run of the demo channel: the save and the platform-services facade started, the
// panel layouts and the screens' classes registered, and the advertisement panels installed as
// the window app installs them. The person in front of it clicks and presses back.
namespace DemoAdsWorld {

struct Run {
    explicit Run(float videoSeconds = 3.0f) {
        VantaFramework::RegisterPanelTemplates(Engine::AssetCatalog::Of(world()));
        Scrapfur::RegisterScreens(world());
        Scrapfur::InstallDemoAdPanels(world());
        Vanta::DemoSdkSettings settings;
        settings.videoSeconds = videoSeconds;
        Vanta::DemoSdkSettings::Set(settings);
    }

    Engine::World& world() { return services.run.world().world(); }
    Testing::TestWorld& frames() { return services.run.world(); }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }

    /// The middle of an object's rectangle, in screen pixels.
    static Engine::Vector2 Middle(const Engine::Component* target) {
        Engine::Vector3 c[4];
        target->gameObject()->rectTransform()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    /// A mouse click at `at`, then one frame.
    void ClickAt(Engine::Vector2 at) {
        Engine::EventSystem& events = Engine::EventSystem::Of(world());
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, at});
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, at});
        frames().Step();
    }
    void Click(const Engine::Component* target) { ClickAt(Middle(target)); }
    /// The device back key between frames, then one frame.
    void Back() {
        Engine::FrameInput::Of(world()).ReportBackKey();
        frames().Step();
    }

    Testing::ServicesRun services;
};

} // namespace DemoAdsWorld
