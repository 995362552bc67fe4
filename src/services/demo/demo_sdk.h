#pragma once

#include "services/sdk/base_sdk.h"

#include <memory>

namespace Vanta {

class DemoRecording;

/// The implementation of every channel without an adapter of its own, and so of the desktop.
/// Start-up and login succeed at once. Advertisements follow DemoSdkSettings and play through
/// the DemoAdPresenter installed on the world (unattended without one); they always end on a
/// later frame, never inside the call. Screen recording works where the run has a screen
/// (DemoRecording). Analytics go to the AnalyticsFile. Everything else is the BaseSdk default.
class DemoSdk : public BaseSdk {
public:
    DemoSdk();

    void InitSdk(Callback success, FailCallback fail) override;
    void Login(Callback success, FailCallback fail) override;

    bool GetVideoFlag() override;
    void ShowVideo(const std::string& sceneName) override;
    bool GetIntersFlag() override;
    void ShowInters(const std::string& sceneName) override;
    void ShowBanner(BannerType bannerType) override;
    void HideBanner() override;

    /// Screen recording through DemoRecording: the window's view into a clip in the data folder;
    /// sharing keeps the clip under a name of its own and tells the presenter where.
    bool CanRecord() override;
    bool StartRecord() override;
    bool StopRecord() override;
    float GetRecordDuration() override;
    bool CanShareRecord() override;
    void ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string& title,
                     const std::vector<std::string>& topics) override;
    void ClearRecord() override;

    void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
    void TrackUserProperty(const KVItems& items) override;

    /// Which video and interstitial are on show. A finish that carries an older ticket (a newer
    /// advertisement replaced it, or it was already reported) is dropped; the finishes hold it
    /// weakly, so they also drop once this implementation is gone.
    struct Playback {
        int lastTicket = 0;
        int videoTicket = 0;  // 0: no video on show
        int intersTicket = 0; // 0: no interstitial on show
    };

private:
    /// The recording of the facade's world; nullptr before Attach.
    DemoRecording* recording() const;
    void FinishVideoLater(int ticket, bool completed, float seconds);
    void CloseIntersLater(int ticket);

    std::shared_ptr<Playback> m_Playback;
};

} // namespace Vanta
