#pragma once

#include "framework/core/mono_singleton.h"
#include "framework/persistence/on_value_change_event.h"
#include "services/sdk/base_sdk.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vanta {

/// The platform-services facade: one kept object for the run that forwards every operation to
/// the implementation of the configured channel (AppConfig::CHANNEL) and keeps the callbacks of
/// the pending video and interstitial. Without an implementation a query answers false, 0 or
/// Unknown and an action does nothing. Main thread only; callbacks come back on it.
class VantaSdk final : public VantaFramework::MonoSingleton<VantaSdk> {
public:
    using Callback = BaseSdk::Callback;
    using FailCallback = BaseSdk::FailCallback;

    static constexpr std::string_view kLogPrefix = "[Vanta] ";

    // Per run: every one returns to its default when the run's World ends.
    /// Log writes only while this is on.
    static inline bool LOG_MODE = false;
    /// While off, user properties are not sent.
    static inline bool UserPropertyIsEnable = true;
    /// Told the scene name of every rewarded video that succeeds, after the video's own callback.
    static inline VantaFramework::OnValueChangeEvent<std::string> OnVideoRewardSuccessEvent;

    /// Made on first use under a lock, so that concurrent first uses make one facade.
    static VantaSdk* Instance();
    /// The facade's own diagnostics, behind kLogPrefix, as information lines.
    static void Log(std::string_view text);

    void OnCreate() override;
    /// Logs the channel and builds its implementation: the bound class when one is registered
    /// under its name, otherwise the demo implementation (with one line saying why).
    void Init() override;
    /// Replaces the implementation (tests install VantaTestSdk); nullptr leaves none.
    void InstallSdk(std::unique_ptr<BaseSdk> sdk);
    BaseSdk* sdk() const { return _sdk.get(); }

    void InitSdk(Callback success, FailCallback fail);
    void Login(Callback success, FailCallback fail);

    bool GetVideoFlag();
    /// Keeps success and fail as the pending video (replacing any earlier one), then asks the
    /// implementation to play it.
    void ShowVideo(const std::string& sceneName, Callback success, Callback fail);
    bool GetIntersFlag();
    /// Keeps onClose as the pending interstitial's, then asks the implementation to show it.
    void ShowInters(const std::string& sceneName, Callback onClose);
    void ShowBanner(BannerType bannerType);
    void HideBanner();
    void ShowFloatIconAd(float posX, float posY);
    void HideFloatIcon();
    void ShowNativeIcon(const std::string& scene, float spx, float spy);
    void HideNativeIcon();

    bool HasExit();
    void Exit();
    ChannelName GetChannelName();
    void OpenReview();
    void OpenMoreGame();

    bool CanRecord();
    bool StartRecord();
    bool StopRecord();
    float GetRecordDuration();
    bool CanShareRecord();
    void ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string& title,
                     const std::vector<std::string>& topics);
    void ClearRecord();

    bool IsSupportSidebar();
    bool IsEnterFromSidebar();
    void NavigateToSidebar(Callback success, FailCallback fail);

    void DoEventMultiple(const std::string& eventName, const KVItems& items, EventLevel level);
    /// Sends while UserPropertyIsEnable, otherwise logs that it was skipped.
    void SetUserProperty(const KVItems& items);

    // What implementations call when an advertisement ends.
    void OnRewardVideoCallBack(bool success);
    /// Runs the pending success callback, then OnVideoRewardSuccessEvent. The first report ends
    /// the pending video: a second one (or one without a video) runs nothing.
    void InvokeVideoSuccess();
    /// Runs the pending failure callback, when one was given; ends the pending video.
    void InvokeVideoFail();
    /// IntersOnClose runs the pending interstitial's close callback once.
    void OnExtraCallBack(CallBackCode code, const std::string& data);

private:
    static void ResetWithTheRun();
    void EndPendingVideo();

    bool _videoPending = false;
    std::string _videoScene;
    Callback _videoSuccess;
    Callback _videoFail;
    Callback _intersClose;
    std::unique_ptr<BaseSdk> _sdk;
};

} // namespace Vanta
