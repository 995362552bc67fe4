/*
 * Supplies the fallback behaviour for channel operations that a derived class leaves alone. Most
 * methods only log and return a neutral answer. Those with an outcome to deliver do so at once,
 * before returning: video and interstitial results go to the facade set by Attach, while sharing
 * and sidebar failures go to the caller's own callback. Exit is the exception that does real work,
 * asking the engine to quit.
 */
#include "services/sdk/base_sdk.h"

#include "engine/core/log.h"
#include "engine/platform/quit_request.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Vanta {

void BaseSdk::Attach(VantaSdk& facade) { m_Facade = &facade; }

// Both callbacks are dropped without being run; a channel whose login has an outcome to report
// overrides this.
void BaseSdk::Login(Callback, FailCallback) { VantaSdk::Log("[BaseSdk] Login 空实现！"); }

bool BaseSdk::GetVideoFlag() {
    VantaSdk::Log("[BaseSdk] HasVideo 默认返回:false");
    return false;
}

void BaseSdk::ShowVideo(const std::string& sceneName) {
    VantaSdk::Log("[BaseSdk] ShowVideo 空实现！sceneName：" + sceneName + " 触发失败回调");
    // Reports failure through the facade, which holds the game's pending callbacks, so a caller
    // waiting for the video gets an answer. Before Attach there is no facade, and only the log
    // line remains.
    if (VantaSdk* sdk = facade()) sdk->InvokeVideoFail();
}

bool BaseSdk::GetIntersFlag() {
    VantaSdk::Log("[BaseSdk] HasInters 默认返回:false");
    return false;
}

void BaseSdk::ShowInters(const std::string& sceneName) {
    VantaSdk::Log("[BaseSdk] ShowInters  空实现！ sceneName：" + sceneName);
    VantaSdk::Log("[BaseSdk] ShowInters  触发onclose");
    // Reports the advert as closed although none was shown, so game flow that waits for the close
    // can go on. The extra text is empty.
    if (VantaSdk* sdk = facade()) sdk->OnExtraCallBack(CallBackCode::IntersOnClose, "");
}

void BaseSdk::ShowBanner(BannerType bannerType) {
    VantaSdk::Log(fmt::format("[BaseSdk] ShowBanner  空实现！ bannerType：{}", NameOf(bannerType)));
}

void BaseSdk::HideBanner() { VantaSdk::Log("[BaseSdk] HideBanner  空实现！"); }

void BaseSdk::ShowFloatIconAd(float posX, float posY) {
    VantaSdk::Log(fmt::format("[BaseSdk] ShowFloatIconAd 空实现！ posX：{} posY：{}", posX, posY));
}

void BaseSdk::HideFloatIcon() { VantaSdk::Log("[BaseSdk] HideFloatIcon 空实现！"); }

void BaseSdk::ShowNativeIcon(const std::string& scene, float spx, float spy) {
    VantaSdk::Log(fmt::format("[BaseSdk] ShowNativeIcon 空实现！ scene：{} spx：{} spy：{}", scene, spx, spy));
}

void BaseSdk::HideNativeIcon() { VantaSdk::Log("[BaseSdk] HideNativeIcon 空实现！"); }

bool BaseSdk::HasExit() {
    VantaSdk::Log("[BaseSdk] HasExit 默认返回：true");
    return true;
}

void BaseSdk::Exit() {
    VantaSdk::Log("[BaseSdk] Exit 退出应用");
    // A refused request is only logged: the call returns and the application keeps running.
    if (!Engine::RequestQuit()) Engine::Log::Warning("[BaseSdk] Exit: no application window to close");
}

ChannelName BaseSdk::GetChannelName() {
    VantaSdk::Log("[BaseSdk] GetChannelName 未实现！  默认返回:Unknown");
    return ChannelName::Unknown;
}

void BaseSdk::OpenReview() { VantaSdk::Log("[BaseSdk] OpenReview 不支持！空实现"); }

void BaseSdk::OpenMoreGame() { VantaSdk::Log("[BaseSdk] OpenMoreGame 默认不实现"); }

bool BaseSdk::CanRecord() {
    VantaSdk::Log("[BaseSdk] CanRecord 不支持！返回false");
    return false;
}

bool BaseSdk::StartRecord() {
    VantaSdk::Log("[BaseSdk] StartRecord 不支持！返回false");
    return false;
}

bool BaseSdk::StopRecord() {
    VantaSdk::Log("[BaseSdk] StopRecord 不支持！返回false");
    return false;
}

// Zero agrees with the recording methods above, which all refuse.
float BaseSdk::GetRecordDuration() {
    VantaSdk::Log("[BaseSdk] GetRecordDuration 不支持！返回0");
    return 0.0f;
}

bool BaseSdk::CanShareRecord() {
    VantaSdk::Log("[BaseSdk] CanShareRecord 不支持！返回false");
    return false;
}

// Success and cancel are unnamed because neither can happen here; only fail is run. The topics are
// joined for the log, so "a" and "b" show as a,b.
void BaseSdk::ShareRecord(Callback, FailCallback fail, Callback, const std::string& title,
                          const std::vector<std::string>& topics) {
    VantaSdk::Log(fmt::format("[BaseSdk] ShareRecord 不支持！ title：{} topics：{}", title, fmt::join(topics, ",")));
    // Calling an empty std::function throws, hence the test.
    if (fail) fail("no support");
}

void BaseSdk::ClearRecord() { VantaSdk::Log("[BaseSdk] ClearRecord 不支持！模拟空实现"); }

bool BaseSdk::IsSupportSidebar() {
    VantaSdk::Log("[BaseSdk] IsSupportSidebar 不支持,返回false");
    return false;
}

bool BaseSdk::IsEnterFromSidebar() {
    VantaSdk::Log("[BaseSdk] IsEnterFromSidebar 不支持,返回false");
    return false;
}

void BaseSdk::NavigateToSidebar(Callback, FailCallback fail) {
    VantaSdk::Log("[BaseSdk] NavigateToSidebar 不支持，触发失败回调");
    // Runs inside this call, so the caller must be ready for the failure before NavigateToSidebar
    // returns.
    if (fail) fail("not support");
}

void BaseSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    // Logs the items in their normalised form, so a true flag shows as the text "true" and a field
    // without a value as 1.
    VantaSdk::Log(fmt::format("[BaseSdk] Track  未实现！ eventName：{} items：{} level：{}", eventName,
                              KVItemsExtension::ToTrackText(items), NameOf(level)));
}

void BaseSdk::TrackUserProperty(const KVItems& items) {
    VantaSdk::Log(fmt::format("[BaseSdk] TrackUserProperty  未实现！ items：{}", KVItemsExtension::ToTrackText(items)));
}

} // namespace Vanta
