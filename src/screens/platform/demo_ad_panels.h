#pragma once

#include "engine/scene/world.h"
#include "services/demo/demo_ad_presenter.h"
#include "services/sdk/vanta_enums.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace VantaFramework {
class PanelClasses;
}

namespace Scrapfur {

/// A rewarded video to play: the scene that asked, its length in real seconds, and the answer.
struct DemoVideoRequest {
    std::string sceneName;
    float seconds = 0;
    Vanta::DemoAdPresenter::VideoFinished finished;
};

/// An interstitial to show until the player closes it.
struct DemoIntersRequest {
    std::string sceneName;
    std::function<void()> closed;
};

/// Puts the demo channel's advertisements on the desktop screen as panels on the Tip layer:
/// the rewarded video (DemoVideoUI), the interstitial (DemoIntersUI) and the banner strip
/// (DemoBannerUI). Each kind shows once at a time; a new request takes over the panel on show,
/// as the channel has already dropped the answer of the one it replaced. While a video or an
/// interstitial is on screen it takes the back key, so the press closes the advertisement
/// instead of reaching the exit dialog.
class DemoAdPanels final : public Engine::WorldSubsystem {
public:
    /// Made on first use.
    static DemoAdPanels& Of(Engine::World& world);
    explicit DemoAdPanels(Engine::World& world);
    ~DemoAdPanels() override;
    DemoAdPanels(const DemoAdPanels&) = delete;
    DemoAdPanels& operator=(const DemoAdPanels&) = delete;

    void ShowVideo(DemoVideoRequest request);
    void ShowInters(DemoIntersRequest request);
    void ShowBanner(Vanta::BannerType type);
    void HideBanner();

    /// The request waiting for its panel; each is handed out once.
    std::optional<DemoVideoRequest> TakeVideo();
    std::optional<DemoIntersRequest> TakeInters();
    /// Where the banner is wanted; empty while it is hidden.
    std::optional<Vanta::BannerType> banner() const { return m_Banner; }

private:
    void OnFrameStart();

    Engine::World& m_World;
    int m_FrameStartHandler = 0;
    std::optional<DemoVideoRequest> m_Video;
    std::optional<DemoIntersRequest> m_Inters;
    std::optional<Vanta::BannerType> m_Banner;
};

/// The message that tells where a shared screen recording was kept, before its path.
inline constexpr const char* kRecordSavedMessage = "录屏已保存到：\n";

/// Installs the advertisement panels as the demo channel's presenter on the run's world. The
/// window app calls it once per run, after RegisterScreens; headless runs leave it out and the
/// demo channel plays its advertisements unattended.
void InstallDemoAdPanels(Engine::World& world);

/// The classes of the advertisement panels and of the short-video platform's panels
/// (DouyinRecordUI, DouyinSidebarUI), under their class names.
void RegisterPlatformPanels(VantaFramework::PanelClasses& classes);

} // namespace Scrapfur
