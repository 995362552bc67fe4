/*
 * Forwards the game's platform calls to one channel implementation and holds the callbacks of the
 * advertisement being shown. OnCreate runs Init, which picks an implementation for the configured
 * channel and hands it to InstallSdk. Each forwarder checks _sdk first, so the facade can be used
 * with none installed. Video and interstitial callbacks are not passed on like the others: they
 * stay here, and the implementation reports the end through OnRewardVideoCallBack or
 * OnExtraCallBack, which run them. The switches and the reward event are static and outlive a
 * World, so a teardown hook puts them back.
 */
#include "services/sdk/vanta_sdk.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/channel/app_config.h"
#include "services/channel/channel_binding.h"
#include "services/channel/sdk_registry.h"
#include "services/demo/demo_sdk.h"

#include <fmt/format.h>

#include <mutex>

namespace Vanta {

VantaSdk* VantaSdk::Instance() {
    // Recursive: an implementation made during creation may reach the facade again.
    static std::recursive_mutex lock;
    std::lock_guard guard(lock);
    return MonoSingleton<VantaSdk>::Instance();
}

void VantaSdk::ResetWithTheRun() {
    // The hook is added by the initializer of a function-local static, so it is registered once
    // however often this is called. The comma expression gives that static a value whatever
    // AddTeardownHook returns.
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] {
                                                         LOG_MODE = false;
                                                         UserPropertyIsEnable = true;
                                                         OnVideoRewardSuccessEvent.RemoveAllListeners();
                                                     }),
                                                     true);
}

void VantaSdk::Log(std::string_view text) {
    // Log is static and can run before the facade exists, so it has to see to the reset of
    // LOG_MODE itself.
    ResetWithTheRun();
    if (!LOG_MODE) return;
    std::string line(kLogPrefix);
    line += text;
    Engine::Log::Info(line);
}

void VantaSdk::OnCreate() {
    ResetWithTheRun();
    Init();
}

void VantaSdk::Init() {
    const AppChannel channel = AppConfig::CHANNEL();
    Engine::Log::Info(fmt::format("[VantaSdk] Channel:{}", NameOf(channel)));
    std::unique_ptr<BaseSdk> sdk;
    // There are two ways to miss: a channel without a binding is logged as an error, a bound class
    // name that is not registered as a warning. Both leave sdk null, which selects DemoSdk below.
    if (const ChannelBinding* binding = FindChannelBinding(channel)) {
        sdk = SdkRegistry::Create(binding->className);
        if (!sdk) {
            Engine::Log::Warning(fmt::format("SDK Class {} 未注册 Channel:{} 采用默认实现：DemoSdk", binding->className,
                                             NameOf(channel)));
        }
    } else {
        Engine::Log::Error(fmt::format("未绑定SDK Class Channel:{} 采用默认实现：DemoSdk", NameOf(channel)));
    }
    InstallSdk(sdk ? std::move(sdk) : std::make_unique<DemoSdk>());
}

void VantaSdk::InstallSdk(std::unique_ptr<BaseSdk> sdk) {
    // The assignment destroys the previous implementation before the new one is attached.
    _sdk = std::move(sdk);
    if (!_sdk) return;
    // Attach comes before OnCreate so that the implementation already has its facade when its own
    // start-up code runs.
    _sdk->Attach(*this);
    _sdk->OnCreate();
}

void VantaSdk::InitSdk(Callback success, FailCallback fail) {
    if (_sdk) _sdk->InitSdk(std::move(success), std::move(fail));
}

void VantaSdk::Login(Callback success, FailCallback fail) {
    if (_sdk) _sdk->Login(std::move(success), std::move(fail));
}

bool VantaSdk::GetVideoFlag() { return _sdk && _sdk->GetVideoFlag(); }

void VantaSdk::ShowVideo(const std::string& sceneName, Callback success, Callback fail) {
    // Stored before the call because an implementation may report the result from inside
    // ShowVideo. Stored afterwards, that report would be ignored and the finished video would stay
    // pending.
    _videoPending = true;
    _videoScene = sceneName;
    _videoSuccess = std::move(success);
    _videoFail = std::move(fail);
    if (_sdk) _sdk->ShowVideo(sceneName);
}

bool VantaSdk::GetIntersFlag() { return _sdk && _sdk->GetIntersFlag(); }

void VantaSdk::ShowInters(const std::string& sceneName, Callback onClose) {
    _intersClose = std::move(onClose);
    if (_sdk) _sdk->ShowInters(sceneName);
}

void VantaSdk::ShowBanner(BannerType bannerType) {
    if (_sdk) _sdk->ShowBanner(bannerType);
}

void VantaSdk::HideBanner() {
    if (_sdk) _sdk->HideBanner();
}

void VantaSdk::ShowFloatIconAd(float posX, float posY) {
    if (_sdk) _sdk->ShowFloatIconAd(posX, posY);
}

void VantaSdk::HideFloatIcon() {
    if (_sdk) _sdk->HideFloatIcon();
}

void VantaSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    if (_sdk) _sdk->ShowNativeIcon(scene, spx, spy);
}

void VantaSdk::HideNativeIcon() {
    if (_sdk) _sdk->HideNativeIcon();
}

bool VantaSdk::HasExit() { return _sdk && _sdk->HasExit(); }

void VantaSdk::Exit() {
    if (_sdk) _sdk->Exit();
}

ChannelName VantaSdk::GetChannelName() { return _sdk ? _sdk->GetChannelName() : ChannelName::Unknown; }

void VantaSdk::OpenReview() {
    if (_sdk) _sdk->OpenReview();
}

void VantaSdk::OpenMoreGame() {
    if (_sdk) _sdk->OpenMoreGame();
}

bool VantaSdk::CanRecord() { return _sdk && _sdk->CanRecord(); }

bool VantaSdk::StartRecord() { return _sdk && _sdk->StartRecord(); }

bool VantaSdk::StopRecord() { return _sdk && _sdk->StopRecord(); }

float VantaSdk::GetRecordDuration() { return _sdk ? _sdk->GetRecordDuration() : 0.0f; }

bool VantaSdk::CanShareRecord() { return _sdk && _sdk->CanShareRecord(); }

void VantaSdk::ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string& title,
                           const std::vector<std::string>& topics) {
    if (_sdk) _sdk->ShareRecord(std::move(success), std::move(fail), std::move(cancel), title, topics);
}

void VantaSdk::ClearRecord() {
    if (_sdk) _sdk->ClearRecord();
}

bool VantaSdk::IsSupportSidebar() { return _sdk && _sdk->IsSupportSidebar(); }

bool VantaSdk::IsEnterFromSidebar() { return _sdk && _sdk->IsEnterFromSidebar(); }

void VantaSdk::NavigateToSidebar(Callback success, FailCallback fail) {
    if (_sdk) _sdk->NavigateToSidebar(std::move(success), std::move(fail));
}

void VantaSdk::DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level) {
    if (_sdk) _sdk->Track(eventName, items, level);
}

void VantaSdk::SetUserProperty(const KVItems& items) {
    // The switch holds back user properties only; DoEventMultiple sends its events whatever it
    // says.
    if (!UserPropertyIsEnable) {
        Log("[VantaSdk] 用户属性开关已关闭，略过上报");
        return;
    }
    if (_sdk) _sdk->TrackUserProperty(items);
}

void VantaSdk::OnRewardVideoCallBack(bool success) {
    if (success) {
        InvokeVideoSuccess();
    } else {
        InvokeVideoFail();
    }
}

void VantaSdk::InvokeVideoSuccess() {
    if (!_videoPending) {
        Log("[VantaSdk] InvokeVideoSuccess 没有等待中的视频，忽略");
        return;
    }
    // Ended before running: the reward may start the next video, and a channel that reports
    // twice must not grant it twice.
    Callback success = std::move(_videoSuccess);
    // Kept in a local because EndPendingVideo clears the field and a ShowVideo made by success
    // fills it again. If the reward of video "a" starts video "b", the listeners are still told
    // "a".
    const std::string scene = std::move(_videoScene);
    EndPendingVideo();
    if (success) success();
    OnVideoRewardSuccessEvent.Invoke(scene);
}

void VantaSdk::InvokeVideoFail() {
    if (!_videoPending) {
        Log("[VantaSdk] InvokeVideoFail 没有等待中的视频，忽略");
        return;
    }
    Callback fail = std::move(_videoFail);
    // Ended before fail runs, since fail may call ShowVideo to try again and clearing afterwards
    // would wipe the new video's callbacks.
    EndPendingVideo();
    if (fail) fail();
}

void VantaSdk::EndPendingVideo() {
    // The flag marks a pending video, not the callbacks, because ShowVideo accepts empty ones and
    // the reward event must still fire for them.
    _videoPending = false;
    _videoScene.clear();
    _videoSuccess = nullptr;
    _videoFail = nullptr;
}

void VantaSdk::OnExtraCallBack(CallBackCode code, const std::string& data) {
    if (code != CallBackCode::IntersOnClose) {
        Log(fmt::format("[VantaSdk] OnExtraCallBack 未知code:{} data:{}", static_cast<int32_t>(code), data));
        return;
    }
    // Taken out and cleared before the call, so a second report runs nothing and a callback that
    // shows another interstitial keeps the onClose it has just stored.
    Callback close = std::move(_intersClose);
    _intersClose = nullptr;
    if (close) close();
}

} // namespace Vanta
