#pragma once

#include "app/game_run.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "screens/flow/flow_scenes.h"
#include "screens/flow/home_ui.h"
#include "screens/flow/loading_ui.h"
#include "screens/screens.h"
#include "services/channel/app_config.h"
#include "services/sdk/base_sdk.h"
#include "services/sdk/vanta_sdk.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The game's run as the window starts it: the whole content with the launch and home scenes,
// the screens' classes, the services left to the launch scene, a manual clock of 0.02 s frames.
namespace LaunchRun {

/// What a platform implementation was asked, in order: "InitSdk", "Login", "GetVideoFlag",
/// "GetIntersFlag", "HasExit", "Exit", and "Track <event> <fields>" for every analytics event.
struct SdkCalls {
    std::vector<std::string> calls;
    bool initSucceeds = true;
    bool loginSucceeds = true;

    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    /// The analytics events of one name, as "Track <event> <fields>".
    std::vector<std::string> Tracks(const std::string& event) const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind("Track " + event + " ", 0) == 0) out.push_back(c);
        return out;
    }
};

/// A platform implementation that records every call and answers as told.
class RecordingSdk final : public Vanta::BaseSdk {
public:
    explicit RecordingSdk(std::shared_ptr<SdkCalls> record) : m_Record(std::move(record)) {}

    void InitSdk(Callback success, FailCallback fail) override {
        m_Record->calls.push_back("InitSdk");
        if (m_Record->initSucceeds) {
            success();
        } else {
            fail("refused");
        }
    }
    void Login(Callback success, FailCallback fail) override {
        m_Record->calls.push_back("Login");
        if (m_Record->loginSucceeds) {
            success();
        } else {
            fail("refused");
        }
    }
    bool GetVideoFlag() override { return Note("GetVideoFlag", true); }
    bool GetIntersFlag() override { return Note("GetIntersFlag", true); }
    bool HasExit() override { return Note("HasExit", true); }
    void Exit() override { m_Record->calls.push_back("Exit"); }
    void Track(const std::string& eventName, const Vanta::KVItems& items, Vanta::EventLevel /*level*/) override {
        m_Record->calls.push_back("Track " + eventName + " " + Vanta::KVItemsExtension::ToTrackText(items));
    }

private:
    bool Note(const char* call, bool answer) {
        m_Record->calls.push_back(call);
        return answer;
    }
    std::shared_ptr<SdkCalls> m_Record;
};

class Run {
public:
    /// `channel` is selected before the platform facade is made; the recording implementation
    /// replaces the channel's.
    explicit Run(const std::string& channel = "Pella") : run(Settings()) {
        Scrapfur::RegisterScreens(run.world());
        Vanta::AppConfig::SelectChannel(channel);
        Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<RecordingSdk>(sdk));
    }

    /// Loads the launch scene; its Lunch starts on the next frame.
    void Launch() { run.LoadScene("Launch"); }
    /// Frames until `done` holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            run.StepFrame();
        }
        return done();
    }
    /// From start-up to the home panel on the home scene.
    bool LaunchToHome() {
        Launch();
        return StepUntil([this] { return Home() && run.world().activeSceneName() == "Home"; });
    }

    Scrapfur::LoadingUI* Loading() {
        Engine::GameObject* go = run.world().FindByName("LoadingUI");
        return go ? go->GetComponent<Scrapfur::LoadingUI>() : nullptr;
    }
    Scrapfur::HomeUI* Home() { return VantaFramework::Korvo::UI()->GetBase<Scrapfur::HomeUI>(); }
    Engine::World& world() { return run.world(); }

    TempPrefs prefs;
    std::shared_ptr<SdkCalls> sdk = std::make_shared<SdkCalls>();
    Scrapfur::GameRun run;

private:
    static Scrapfur::RunSettings Settings() {
        Scrapfur::RunSettings settings;
        settings.registerContent = Scrapfur::GameContent({});
        settings.startServices = false;
        return settings;
    }
};

} // namespace LaunchRun
