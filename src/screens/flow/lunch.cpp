/*
 * Chains the launch through callbacks: Start leads to InitSucc, that to LoginSucc, and each step
 * runs only on the success of the one before, with no retry.
 */
#include "screens/flow/lunch.h"

#include "engine/core/log.h"
#include "screens/flow/loading_ui.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"

#include <string>

namespace Scrapfur {

using Vanta::VantaSdk;

void Lunch::Awake() { Engine::Log::Info("***** 游戏开始 *****"); }

void Lunch::Start() {
    if (Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::IOSInland) {
        LoginSucc();
        return;
    }
    // The answer may come after this component is gone; the Ref then gives null and the chain
    // ends.
    Engine::Ref<Lunch> self(this);
    VantaSdk::Instance()->InitSdk(
        [self] {
            if (Lunch* lunch = self.get()) lunch->InitSucc();
        },
        [](const std::string& /*reason*/) { Engine::Log::Error("初始化SDK失败."); });
}

void Lunch::InitSucc() {
    Engine::Ref<Lunch> self(this);
    VantaSdk::Instance()->Login(
        [self] {
            if (Lunch* lunch = self.get()) lunch->LoginSucc();
        },
        [self](const std::string& /*reason*/) {
            if (Lunch* lunch = self.get()) lunch->LoginFail();
        });
}

void Lunch::LoginFail() { Engine::Log::Warning("登录失败."); }

void Lunch::LoginSucc() {
    Engine::Log::Info("登录成功.");
    // Asked once at start-up; nothing here needs the answers.
    VantaSdk::Instance()->GetVideoFlag();
    VantaSdk::Instance()->GetIntersFlag();
    // Comes before LoadHomeScene, so the home panel's preload begins only after this call has
    // returned. Without a loading screen the services are still started.
    StartServices(services);
    if (LoadingUI* ui = loadingUI.get()) {
        ui->AddTestBtnEvent();
        ui->LoadHomeScene();
    }
}

} // namespace Scrapfur
