/*
 * Answers the demo channel's platform calls locally. Each advertisement takes a new ticket from
 * the shared Playback and stores it as the one on show; the presenter's answer or, without a
 * presenter, a count-down then starts a routine on the facade, which reports the result only if
 * its ticket is still current. Videos and interstitials draw from one counter but are tracked
 * separately, so one kind does not cancel the other. Recording calls go to the DemoRecording of
 * the facade's world, and analytics to the AnalyticsFile.
 */
#include "services/demo/demo_sdk.h"

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "services/analytics/analytics_file.h"
#include "services/demo/demo_ad_presenter.h"
#include "services/demo/demo_recording.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Vanta {

namespace {

// Free routines with by-value arguments: they belong to the facade's object and may outlive
// this implementation, which the weak playback detects.
Engine::Routine FinishVideo(Engine::Ref<VantaSdk> facade, std::weak_ptr<DemoSdk::Playback> playback, int ticket,
                            bool completed, float seconds) {
    // Waits a frame even when seconds is 0, so the result never arrives inside ShowVideo or inside
    // the presenter's own call.
    co_await Engine::NextFrame{};
    if (seconds > 0.0f) co_await Engine::WaitForSecondsRealtime{seconds};
    std::shared_ptr<DemoSdk::Playback> live = playback.lock();
    // Drops the finish when the implementation is gone, a newer video took over or this one was
    // already reported. If videos with tickets 1 and 2 are shown in turn, videoTicket is 2 and the
    // finish carrying 1 ends here.
    if (!live || live->videoTicket != ticket || !facade) co_return;
    // Cleared before the callback, because the game may start another video from inside it and
    // clearing afterwards would wipe the new ticket. Tickets start at 1, so 0 matches none and a
    // second finish is dropped.
    live->videoTicket = 0;
    VantaSdk::Log(fmt::format("[DemoSdk] 视频结束 success：{}", completed));
    facade->OnRewardVideoCallBack(completed);
}

Engine::Routine CloseInters(Engine::Ref<VantaSdk> facade, std::weak_ptr<DemoSdk::Playback> playback, int ticket) {
    co_await Engine::NextFrame{};
    std::shared_ptr<DemoSdk::Playback> live = playback.lock();
    if (!live || live->intersTicket != ticket || !facade) co_return;
    // Cleared first for the same reason as a video's ticket: an interstitial opened from the
    // callback must keep its own.
    live->intersTicket = 0;
    VantaSdk::Log("[DemoSdk] 插屏关闭");
    facade->OnExtraCallBack(CallBackCode::IntersOnClose, "");
}

// Gives nullptr without a facade as well as without installed handlers. A handler inside a
// non-null result may still be empty, so callers test both.
const DemoAdPresenter::Handlers* PresenterOf(VantaSdk* host) {
    return host ? DemoAdPresenter::Of(host->world()) : nullptr;
}

} // namespace

DemoSdk::DemoSdk() : m_Playback(std::make_shared<Playback>()) {}

void DemoSdk::InitSdk(Callback success, FailCallback) {
    VantaSdk::Log("InitSdk 直接成功");
    if (success) success();
}

void DemoSdk::Login(Callback success, FailCallback) {
    VantaSdk::Log("Login 直接成功");
    if (success) success();
}

// AlwaysFail still counts as available, so the game offers the video and then goes through its
// failure path.
bool DemoSdk::GetVideoFlag() { return DemoSdkSettings::Current().video != DemoVideoMode::Unavailable; }

void DemoSdk::ShowVideo(const std::string& sceneName) {
    const DemoSdkSettings& settings = DemoSdkSettings::Current();
    // The ticket is taken before the mode is checked, so even a video that is bound to fail
    // replaces the one on show.
    const int ticket = ++m_Playback->lastTicket;
    m_Playback->videoTicket = ticket;
    if (settings.video == DemoVideoMode::Unavailable) {
        VantaSdk::Log("[DemoSdk] ShowVideo 暂无视频 sceneName：" + sceneName + " 触发失败回调");
        FinishVideoLater(ticket, false, 0.0f);
        return;
    }
    if (settings.video == DemoVideoMode::AlwaysFail) {
        VantaSdk::Log("[DemoSdk] ShowVideo 模拟失败 sceneName：" + sceneName);
        FinishVideoLater(ticket, false, 0.0f);
        return;
    }
    VantaSdk::Log(fmt::format("[DemoSdk] ShowVideo sceneName：{} 时长：{}秒", sceneName, settings.videoSeconds));
    const DemoAdPresenter::Handlers* presenter = PresenterOf(facade());
    if (!presenter || !presenter->showVideo) {
        FinishVideoLater(ticket, true, settings.videoSeconds);
        return;
    }
    // The presenter's answer is delivered on the frame after it, so a presenter that answers
    // at once still never ends the video inside the game's call.
    std::weak_ptr<Playback> playback = m_Playback;
    // The presenter may keep the callback longer than this implementation lives, so it captures
    // the weak playback and a host reference that is checked on use, not the implementation
    // itself.
    Engine::Ref<VantaSdk> host = facade();
    presenter->showVideo(sceneName, settings.videoSeconds, [host, playback, ticket](bool completed) {
        // The presenter has run the count-down already, so the routine gets 0 seconds and waits
        // only for the next frame.
        if (VantaSdk* live = host.get()) live->StartRoutine(FinishVideo(host, playback, ticket, completed, 0.0f));
    });
}

bool DemoSdk::GetIntersFlag() { return DemoSdkSettings::Current().interstitials; }

void DemoSdk::ShowInters(const std::string& sceneName) {
    const int ticket = ++m_Playback->lastTicket;
    m_Playback->intersTicket = ticket;
    if (!DemoSdkSettings::Current().interstitials) {
        VantaSdk::Log("[DemoSdk] ShowInters 插屏未开启 sceneName：" + sceneName);
        // The close is reported even though nothing was shown, so a caller that waits for it
        // before going on is not left waiting.
        CloseIntersLater(ticket);
        return;
    }
    VantaSdk::Log("[DemoSdk] ShowInters sceneName：" + sceneName);
    const DemoAdPresenter::Handlers* presenter = PresenterOf(facade());
    if (!presenter || !presenter->showInters) {
        CloseIntersLater(ticket);
        return;
    }
    std::weak_ptr<Playback> playback = m_Playback;
    Engine::Ref<VantaSdk> host = facade();
    presenter->showInters(sceneName, [host, playback, ticket] {
        if (VantaSdk* live = host.get()) live->StartRoutine(CloseInters(host, playback, ticket));
    });
}

void DemoSdk::ShowBanner(BannerType bannerType) {
    VantaSdk::Log(fmt::format("[DemoSdk] ShowBanner bannerType：{}", NameOf(bannerType)));
    const DemoAdPresenter::Handlers* presenter = PresenterOf(facade());
    if (presenter && presenter->showBanner) presenter->showBanner(bannerType);
}

void DemoSdk::HideBanner() {
    VantaSdk::Log("[DemoSdk] HideBanner");
    const DemoAdPresenter::Handlers* presenter = PresenterOf(facade());
    if (presenter && presenter->hideBanner) presenter->hideBanner();
}

// DemoRecording::Of creates the subsystem on demand, so a non-null result does not mean that there
// is a screen; CanRecord tells that.
DemoRecording* DemoSdk::recording() const {
    VantaSdk* host = facade();
    return host ? &DemoRecording::Of(host->world()) : nullptr;
}

bool DemoSdk::CanRecord() {
    DemoRecording* clip = recording();
    return clip && clip->CanRecord();
}

bool DemoSdk::StartRecord() {
    DemoRecording* clip = recording();
    const bool started = clip && clip->Start();
    VantaSdk::Log(fmt::format("[DemoSdk] StartRecord {}", started));
    return started;
}

bool DemoSdk::StopRecord() {
    DemoRecording* clip = recording();
    const bool stopped = clip && clip->Stop();
    VantaSdk::Log(fmt::format("[DemoSdk] StopRecord {} 时长：{}秒", stopped, clip ? clip->Duration() : 0.0f));
    return stopped;
}

float DemoSdk::GetRecordDuration() {
    DemoRecording* clip = recording();
    return clip ? clip->Duration() : 0.0f;
}

bool DemoSdk::CanShareRecord() {
    DemoRecording* clip = recording();
    return clip && clip->HasClip();
}

void DemoSdk::ShareRecord(Callback success, FailCallback fail, Callback, const std::string& title,
                          const std::vector<std::string>& topics) {
    VantaSdk::Log(fmt::format("[DemoSdk] ShareRecord title：{} topics：{}", title, fmt::join(topics, ",")));
    DemoRecording* clip = recording();
    // Without a screen the channel cannot record at all, as the BaseSdk answers.
    std::string error = "no support";
    // Share overwrites the error with its own reason, such as "no clip", so "no support" reaches
    // the caller only without a facade or a screen.
    std::optional<std::filesystem::path> kept = clip && clip->CanRecord() ? clip->Share(error) : std::nullopt;
    if (!kept) {
        if (fail) fail(error);
        return;
    }
    Engine::Log::Info("Screen recording kept at " + kept->string());
    const DemoAdPresenter::Handlers* presenter = PresenterOf(facade());
    if (presenter && presenter->recordSaved) presenter->recordSaved(*kept);
    if (success) success();
}

void DemoSdk::ClearRecord() {
    VantaSdk::Log("[DemoSdk] ClearRecord");
    if (DemoRecording* clip = recording()) clip->Clear();
}

void DemoSdk::Track(const std::string& eventName, const KVItems& items, EventLevel level) {
    AnalyticsFile::AppendEvent(eventName, items, level);
}

void DemoSdk::TrackUserProperty(const KVItems& items) { AnalyticsFile::AppendUserProperty(items); }

void DemoSdk::FinishVideoLater(int ticket, bool completed, float seconds) {
    // The routine takes m_Playback as a weak_ptr, so a running count-down does not keep the
    // playback alive. Without a facade there is nobody to report to and no routine starts.
    if (VantaSdk* host = facade()) host->StartRoutine(FinishVideo(host, m_Playback, ticket, completed, seconds));
}

void DemoSdk::CloseIntersLater(int ticket) {
    if (VantaSdk* host = facade()) host->StartRoutine(CloseInters(host, m_Playback, ticket));
}

} // namespace Vanta
