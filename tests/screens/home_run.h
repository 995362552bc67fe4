#pragma once

#include "app/game_run.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/panel_classes.h"
#include "screens/common/panel_seams.h"
#include "screens/flow/home_ui.h"
#include "screens/screens.h"
#include "services/channel/app_config.h"
#include "services/sdk/base_sdk.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_sdk.h"
#include "support/content_run.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The screens around the home panel on the game's whole content with the services started, a
// manual clock of 0.02 s frames, a platform that records what it is asked, and stand-ins for
// the progression panels that are not built yet. The current preference store must be open
// (a TempPrefs of the test) before a run is made; values stored before it are what the run reads.
namespace HomeRun {

/// What the platform was asked, in order ("ShowFloatIconAd 1 1", "Track <event> <fields>", ...),
/// and how it answers.
struct Platform {
    std::vector<std::string> calls;
    Vanta::ChannelName channelName = Vanta::ChannelName::Unknown;
    bool supportSidebar = false;
    bool enterFromSidebar = false;

    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    /// The UI reports, as "<panel> <from>".
    std::vector<std::string> UIReports() const {
        std::vector<std::string> out;
        const std::string head = "Track UI ";
        for (const std::string& c : calls) {
            if (c.rfind(head, 0) == 0) out.push_back(c.substr(head.size()));
        }
        return out;
    }
};

class RecordingSdk final : public Vanta::BaseSdk {
public:
    explicit RecordingSdk(std::shared_ptr<Platform> platform) : m_Platform(std::move(platform)) {}

    void InitSdk(Callback success, FailCallback /*fail*/) override { success(); }
    void ShowFloatIconAd(float x, float y) override { Note("ShowFloatIconAd " + Num(x) + " " + Num(y)); }
    void HideFloatIcon() override { Note("HideFloatIcon"); }
    void ShowNativeIcon(const std::string& scene, float x, float y) override {
        Note("ShowNativeIcon " + scene + " " + Num(x) + " " + Num(y));
    }
    void HideNativeIcon() override { Note("HideNativeIcon"); }
    void ShowInters(const std::string& scene) override { Note("ShowInters " + scene); }
    void ShowBanner(Vanta::BannerType type) override {
        Note(type == Vanta::BannerType::Bottom ? "ShowBanner Bottom" : "ShowBanner Top");
    }
    void HideBanner() override { Note("HideBanner"); }
    void OpenReview() override { Note("OpenReview"); }
    void OpenMoreGame() override { Note("OpenMoreGame"); }
    Vanta::ChannelName GetChannelName() override { return m_Platform->channelName; }
    bool IsSupportSidebar() override { return m_Platform->supportSidebar; }
    bool IsEnterFromSidebar() override { return m_Platform->enterFromSidebar; }
    void Track(const std::string& eventName, const Vanta::KVItems& items, Vanta::EventLevel /*level*/) override {
        Note("Track " + eventName + " " + Vanta::KVItemsExtension::ToTrackText(items));
    }

private:
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    void Note(std::string call) { m_Platform->calls.push_back(std::move(call)); }
    std::shared_ptr<Platform> m_Platform;
};

/// A progression panel that is not built yet: it records the set-up step it was given.
class StandInPanel final : public VantaFramework::BaseUI,
                           public Scrapfur::IShopUI,
                           public Scrapfur::IWalletUI,
                           public Scrapfur::IRecommendRoleUI {
public:
    int shopPage = -1;
    int walletPage = -1;
    std::function<void()> onClose;

    void Init(int page) override { shopPage = page; }
    void OpenPage(int page) override { walletPage = page; }
    void Init(std::function<void()> close) override { onClose = std::move(close); }
};

/// Writes a save value under the game's prefix, as an earlier run left it.
inline void Store(const std::string& field, int value) {
    Engine::PreferenceStore::Current().SetInt("Scrapfur_" + field, value);
}

class Run {
public:
    explicit Run(const std::string& channel = "Pella") : run(Testing::ContentRun()) {
        Scrapfur::RegisterScreens(run.world());
        Vanta::AppConfig::SelectChannel(channel);
        Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<RecordingSdk>(platform));
    }

    /// Frames until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            run.StepFrame();
        }
        return done();
    }
    void StepSeconds(float seconds) { run.Step(static_cast<int>(seconds / 0.02f + 0.5f)); }

    VantaFramework::UIManager* ui() { return VantaFramework::Korvo::UI(); }
    Engine::World& world() { return run.world(); }
    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(run.world()); }

    /// Opens the home panel and steps until it is up.
    Scrapfur::HomeUI* OpenHome() {
        ui()->Open<Scrapfur::HomeUI>();
        StepUntil([this] { return Home() != nullptr; });
        return Home();
    }
    Scrapfur::HomeUI* Home() { return ui()->GetBase<Scrapfur::HomeUI>(); }

    /// Registers a stand-in under `name`, with a template of its own.
    void AddStandIn(const std::string& name) {
        VantaFramework::PanelClasses::Of(world()).Register<StandInPanel>(name);
        catalog().RegisterTemplate("UI/" + name, [name] {
            Engine::GameObject* go = Engine::GameObject::CreateUI(name);
            go->AddComponent<StandInPanel>();
            return go;
        });
    }
    StandInPanel* StandIn(const std::string& name) { return dynamic_cast<StandInPanel*>(ui()->GetBase(name)); }

    std::shared_ptr<Platform> platform = std::make_shared<Platform>();
    Scrapfur::GameRun run;
};

} // namespace HomeRun
