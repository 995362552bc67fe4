#pragma once

#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/progression/tips_ui.h"
#include "screens/screens.h"
#include "services/demo/demo_sdk.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// A desktop run for the offer panels over one save that can be started again at another time:
// the content, the screens and the demo advertisement panels (a video is a short count-down the
// test waits out), interstitials off so the popups take the clicks.
namespace OfferRun {

inline constexpr float kVideoSeconds = 1.0f;

/// An implementation whose videos succeed at once and report their success twice, as a faulty
/// channel does.
class TwiceSuccessSdk : public Vanta::DemoSdk {
public:
    bool GetVideoFlag() override { return true; }
    void ShowVideo(const std::string& /*sceneName*/) override {
        if (Vanta::VantaSdk* sdk = facade()) {
            sdk->OnRewardVideoCallBack(true);
            sdk->OnRewardVideoCallBack(true);
        }
    }
};

struct Run {
    explicit Run(std::int64_t utcMillis = Testing::UtcMillis(2026, 3, 5, 10)) : save(utcMillis) {
        save.Start();
        Boot();
    }
    /// Ends the run and starts the game again at `utcMillis` over the same save.
    void Restart(std::int64_t utcMillis) {
        save.Restart(utcMillis);
        Boot();
    }

    Engine::World& world() { return save.world().world(); }
    Testing::TestWorld& frames() { return save.world(); }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }

    void Videos(Vanta::DemoVideoMode mode) {
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        settings.video = mode;
        Vanta::DemoSdkSettings::Set(settings);
    }
    void InstallSdk(std::unique_ptr<Vanta::BaseSdk> sdk) { Vanta::VantaSdk::Instance()->InstallSdk(std::move(sdk)); }
    /// Waits out a demo video and the frame on which its reward is paid.
    void WatchVideo() { frames().StepSeconds(kVideoSeconds + 0.3); }

    /// Opens a panel by name and waits until it has popped up.
    template <class T>
    T* Open(std::function<void(T*)> then = nullptr) {
        ui()->Open<T>(std::move(then));
        frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        return ui()->GetBase<T>();
    }
    template <class T>
    bool IsOpen() {
        return ui()->GetBase<T>() != nullptr;
    }
    std::string Tip() {
        auto* tips = ui()->GetBase<Scrapfur::TipsUI>();
        return tips && tips->txtContent ? tips->txtContent->text() : "";
    }

    static Engine::Vector2 Middle(const Engine::Component* target) {
        Engine::Vector3 c[4];
        target->gameObject()->rectTransform()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    /// A mouse click on the middle of `target`, then one frame.
    void Click(const Engine::Component* target) {
        Engine::EventSystem& events = Engine::EventSystem::Of(world());
        const Engine::Vector2 at = Middle(target);
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, at});
        events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, at});
        frames().Step();
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Shown(const Engine::Component* c) { return c && Shown(c->gameObject()); }

    Testing::SaveRun save;

private:
    void Boot() {
        Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        Scrapfur::RegisterScreens(world());
        Scrapfur::InstallDemoAdPanels(world());
        Vanta::DemoSdkSettings settings;
        settings.videoSeconds = kVideoSeconds;
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
    }
};

} // namespace OfferRun
