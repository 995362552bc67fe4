#pragma once

#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/popup_animation.h"
#include "screens/platform/demo_ad_panels.h"
#include "screens/progression/tips_ui.h"
#include "screens/screens.h"
#include "services/analytics/analytics_file.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/sdk/vanta_sdk.h"
#include "support/save_run.h"
#include "support/text_file.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The lucky wheel, the sign-in and the activities on the desktop's screens: a save started on a
// run of dates (each date after the first is one more start of the game), the panel layouts and
// the screens' classes, the demo channel's advertisement panels, and the analytics file. Popups
// ask for interstitials when they show; none is ready here, so clicks reach the popups.
namespace DrawSignInRun {

struct Run {
    /// `starts`: the wall-clock time of each start of the game, in order (one start at least);
    /// `before` writes the store before the first start.
    explicit Run(std::vector<std::int64_t> starts = {Testing::UtcMillis(2026, 3, 5)},
                 const std::function<void(Testing::SaveRun&)>& before = nullptr)
        : save(starts.front()) {
        if (before) before(save);
        save.Start();
        for (size_t i = 1; i < starts.size(); ++i) save.Restart(starts[i]);
        Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(world());
        Scrapfur::RegisterScreens(world());
        Scrapfur::Content::RegisterAll(catalog);
        Scrapfur::InstallDemoAdPanels(world());
        Vanta::DemoSdkSettings settings;
        settings.videoSeconds = 0.5f;
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
        Vanta::VantaSdk::Instance();
        for (auto name : {VantaFramework::MessageName::UpdateCoin, VantaFramework::MessageName::UpdateDiamond})
            VantaFramework::Korvo::Event()->Register(
                name, VantaFramework::Listener([this, name](const VantaFramework::MessageData*) { ++sent[name]; }));
    }

    Engine::World& world() { return save.world().world(); }
    Testing::TestWorld& frames() { return save.world(); }
    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }

    /// Opens a panel and waits until it has popped up.
    template <class T>
    T* Opened() {
        ui()->Open<T>();
        frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        return ui()->GetBase<T>();
    }
    /// Waits for a panel to close after its close button.
    void WaitClosed() { frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1); }

    static Engine::Vector2 Middle(const Engine::Component* target) {
        Engine::Vector3 c[4];
        target->gameObject()->rectTransform()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    /// `times` mouse clicks on the object within one frame, then that frame.
    void Click(const Engine::Component* target, int times = 1) {
        Engine::EventSystem& events = Engine::EventSystem::Of(world());
        for (int i = 0; i < times; ++i) {
            events.Process({Engine::kMousePointerId, Engine::PointerPhase::Down, Middle(target)});
            events.Process({Engine::kMousePointerId, Engine::PointerPhase::Up, Middle(target)});
        }
        frames().Step();
    }
    std::string Tip() {
        auto* tips = ui()->GetBase<Scrapfur::TipsUI>();
        return tips ? tips->txtContent->text() : "";
    }
    /// Waits until no tip is on screen, so that the next one is not dropped.
    void TipGone() { frames().StepSeconds(1.5); }
    /// How many analytics lines name `word`.
    int Reports(const std::string& word) const {
        const std::filesystem::path path = Vanta::AnalyticsFile::Path();
        if (!std::filesystem::exists(path)) return 0;
        std::istringstream text(Testing::ReadTextFile(path.string()));
        int n = 0;
        for (std::string line; std::getline(text, line);) n += line.find(word) != std::string::npos;
        return n;
    }

    Testing::SaveRun save;
    std::map<VantaFramework::MessageName, int> sent;
};

} // namespace DrawSignInRun
