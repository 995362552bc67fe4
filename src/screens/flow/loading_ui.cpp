/*
 * Moves the start-up bar from one coroutine, LoadHome, whose local progress value goes through
 * ShowProcess to the fill, the runner and the percentage text. The preload callback and the
 * coroutine meet in loadComplete: the callback sets it, and the coroutine reads it to pick its
 * speed and then waits for it. The tap counters that reveal the version run beside this and do not
 * affect loading.
 */
#include "screens/flow/loading_ui.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/scene_load.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "screens/flow/home_ui.h"
#include "services/channel/app_config.h"
#include "services/game/sdk_extension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace Scrapfur {

namespace {

constexpr const char* kHomeScene = "Home";

// Searches by transform, so the path may name an object without any particular widget; null when
// nothing is there.
Engine::GameObject* ObjectAt(const LoadingUI& ui, std::string_view path) {
    Engine::Transform* found = ui.Find<Engine::Transform>(path);
    return found ? found->gameObject() : nullptr;
}

} // namespace

void LoadingUI::Awake() {
    imgFill = Find<Engine::Image>("bar/imgFill");
    imgTip = ObjectAt(*this, "imgTip");
    txtMessage = Find<Engine::Text>("bar/txtMessage");
    txtVersion = Find<Engine::Text>("txtVersion");
    imgRole = Find<Engine::RectTransform>("bar/imgFill/imgRole");
    objAuthentication = ObjectAt(*this, "objAuthentication");
    btnTests = {Find<Engine::Button>("btnTest1"), Find<Engine::Button>("btnTest2")};
    SetActive(txtVersion.get(), false);
    // Pella builds carry neither notice; every other channel shows both as the layout has them.
    if (Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::Pella) {
        SetActive(objAuthentication.get(), false);
        SetActive(imgTip.get(), false);
    }
}

// Lunch::LoginSucc makes these two calls itself; using both ways on one screen would start
// LoadHome twice.
void LoadingUI::Init() {
    AddTestBtnEvent();
    LoadHomeScene();
}

void LoadingUI::AddTestBtnEvent() {
    AddListener(btnTests[0].get(), [this] {
        ++m_ClickCount1;
        CheckDebugMode();
    });
    AddListener(btnTests[1].get(), [this] {
        ++m_ClickCount2;
        CheckDebugMode();
    });
}

// The counters are not reset, so the taps may come in any order and at any pace: 4 and 3 do
// nothing, 4 and 4 open it. Later taps repeat the call and the log line.
void LoadingUI::CheckDebugMode() {
    if (m_ClickCount1 > kDebugTaps && m_ClickCount2 > kDebugTaps) {
        SetVersion();
        Engine::Log::Info("Debug Model Open.");
    }
}

void LoadingUI::SetVersion() {
    SetText(txtVersion.get(), kVersion);
    SetActive(txtVersion.get(), true);
}

void LoadingUI::SetMessage(const std::string& text) { SetText(txtMessage.get(), text); }

void LoadingUI::SetFill(float process) {
    SetFill(imgFill.get(), process);
    Engine::Image* fill = imgFill.get();
    Engine::RectTransform* role = imgRole.get();
    if (!fill || !role) return;
    // Uses the width of the whole image, not of its filled part: at width 400 and process 0.25 the
    // runner stands at x = 100.
    role->SetAnchoredPosition({fill->gameObject()->rectTransform()->size().x * process, 0});
}

std::string LoadingUI::MessageOf(float process) {
    char percent[16];
    // Rounds to the nearest whole percent, so 0.07 gives "07" and 0.996 already gives "100" before
    // the bar is full.
    std::snprintf(percent, sizeof percent, "%02ld", std::lround(process * 100.0f));
    return std::string("Loading... ") + percent + "%";
}

void LoadingUI::ShowProcess(float process) {
    m_Process = process;
    SetFill(process);
    SetMessage(MessageOf(process));
}

void LoadingUI::LoadHomeScene() {
    SdkExtension::ReportUIEvent("LoadingUI", "GameLunch", -1);
    StartRoutine(LoadHome());
}

Engine::Routine LoadingUI::LoadHome() {
    float process = 0;
    const float startTime = Engine::Time::realtimeSinceStartup();
    // The preload may answer after this screen is gone; the Ref then yields null and the callback
    // returns.
    Engine::Ref<LoadingUI> self(this);
    VantaFramework::Korvo::UI()->PreLoadRes<HomeUI>([self](std::shared_ptr<Engine::Template> loaded) {
        LoadingUI* ui = self.get();
        if (!ui) return;
        // On failure loadComplete stays false, so the bar creeps to 0.9 and the routine waits
        // there.
        if (!loaded) {
            // The catalogue has named the key; without the home panel there is nowhere to go.
            Engine::Log::Error("首页资源加载失败.");
            return;
        }
        ui->loadComplete = true;
        Engine::Log::Info("首页资源加载完成.");
    });

    while (process < kFirstPhaseEnd) {
        // Waiting, 0.001 per frame needs about 900 frames to reach 0.9. Once loaded, a 1/60 s
        // frame adds 0.05, so the whole phase would take about 0.3 s.
        process = std::min(process + (loadComplete ? Engine::Time::deltaTime() * kPreloadedSpeed : kWaitingStep),
                           kFirstPhaseEnd);
        ShowProcess(process);
        co_await Engine::NextFrame{};
    }
    // The creep can reach 0.9 before the panel is in, so the end of the loop alone does not prove
    // the preload finished.
    co_await Engine::WaitUntil{[this] { return loadComplete; }};

    Engine::Log::Info("开始加载首场景.");
    std::shared_ptr<Engine::SceneLoad> load = Engine::AssetCatalog::Of(world()).LoadSceneAsync(kHomeScene, false);
    // Both must hold: a quick load still lets the bar run to the end, and a slow one keeps it
    // standing at full. The exact comparison works because std::min returns 1.0f itself once the
    // sum passes it.
    while (!(load->isDone() && process == 1.0f)) {
        process = std::min(process + Engine::Time::deltaTime(), 1.0f);
        ShowProcess(process);
        co_await Engine::NextFrame{};
    }
    if (!load->succeeded()) co_return; // the catalogue has named the scene; stay here

    Engine::Log::Info("首场景加载完成.");
    // The activation replaces the launch scene, this screen with it, on a later frame.
    load->Activate();
    // Captures the start time and not `this`, since the screen may be gone when the panel opens.
    // The cast drops the fraction: 4.9 s is reported as 4.
    VantaFramework::Korvo::UI()->Open<HomeUI>([startTime](HomeUI*) {
        const int seconds = static_cast<int>(Engine::Time::realtimeSinceStartup() - startTime);
        SdkExtension::ReportUIEvent("HomeUI", "LoadingUI", static_cast<float>(seconds));
    });
}

} // namespace Scrapfur
