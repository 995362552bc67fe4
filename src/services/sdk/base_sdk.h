#pragma once

#include "engine/object/object.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_enums.h"

#include <functional>
#include <string>
#include <vector>

namespace Vanta {

class VantaSdk;

/// The base of every channel implementation. Its defaults (a log line through VantaSdk::Log,
/// "not available", the failure callback) are what the game sees from a channel that does not
/// implement an operation, and what a build without any advertising service does.
///
/// Videos and interstitials end by calling back into the facade (facade()->OnRewardVideoCallBack,
/// OnExtraCallBack), which holds the game's pending callbacks.
class BaseSdk {
public:
    using Callback = std::function<void()>;
    using FailCallback = std::function<void(const std::string& reason)>;

    virtual ~BaseSdk() = default;

    /// The facade hands itself over before OnCreate; it owns the implementation.
    void Attach(VantaSdk& facade);
    /// Called once, after Attach.
    virtual void OnCreate() {}

    virtual void InitSdk(Callback success, FailCallback fail) = 0;
    virtual void Login(Callback success, FailCallback fail);

    virtual bool GetVideoFlag();
    /// Ends with facade()->OnRewardVideoCallBack(success).
    virtual void ShowVideo(const std::string& sceneName);
    virtual bool GetIntersFlag();
    /// Ends with facade()->OnExtraCallBack(CallBackCode::IntersOnClose, ...).
    virtual void ShowInters(const std::string& sceneName);
    virtual void ShowBanner(BannerType bannerType);
    virtual void HideBanner();
    virtual void ShowFloatIconAd(float posX, float posY);
    virtual void HideFloatIcon();
    virtual void ShowNativeIcon(const std::string& scene, float spx, float spy);
    virtual void HideNativeIcon();

    virtual bool HasExit();
    /// Asks the application to quit, as closing the window does.
    virtual void Exit();
    virtual ChannelName GetChannelName();
    virtual void OpenReview();
    virtual void OpenMoreGame();

    virtual bool CanRecord();
    virtual bool StartRecord();
    virtual bool StopRecord();
    /// Seconds recorded.
    virtual float GetRecordDuration();
    virtual bool CanShareRecord();
    virtual void ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string& title,
                             const std::vector<std::string>& topics);
    virtual void ClearRecord();

    virtual bool IsSupportSidebar();
    virtual bool IsEnterFromSidebar();
    virtual void NavigateToSidebar(Callback success, FailCallback fail);

    /// Records one analytics event; the items are normalised with ToTrackDictionaryData.
    virtual void Track(const std::string& eventName, const KVItems& items, EventLevel level);
    virtual void TrackUserProperty(const KVItems& items);

protected:
    /// The facade this implementation reports to; nullptr only before Attach or once the facade
    /// is gone.
    VantaSdk* facade() const { return m_Facade.get(); }

private:
    Engine::Ref<VantaSdk> m_Facade;
};

} // namespace Vanta
