#include "screens/platform/demo_ad_panels.h"

#include "engine/core/log.h"
#include "engine/input/frame_input.h"
#include "framework/core/korvo.h"
#include "framework/ui/panel_classes.h"
#include "framework/ui/ui_manager.h"
#include "screens/platform/demo_banner_ui.h"
#include "screens/platform/demo_inters_ui.h"
#include "screens/platform/demo_video_ui.h"
#include "screens/platform/douyin_record_ui.h"
#include "screens/platform/douyin_sidebar_ui.h"

#include <memory>
#include <utility>

namespace Scrapfur {

namespace {

using VantaFramework::UIManager;

template <class T>
T* OnScreen(UIManager* ui) {
    T* panel = ui->GetBase<T>();
    return panel && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
}

/// Hands `play` the panel on screen, or the one opened for it once its layout is loaded; the
/// layout is loaded first so that a panel that cannot load ends its request (`missing`) instead
/// of leaving it unanswered. Requests made while it loads all reach the one panel.
template <class T>
void OpenWhenLoaded(std::function<void(T*)> play, std::function<void()> missing) {
    UIManager* ui = VantaFramework::Korvo::UI();
    if (T* panel = OnScreen<T>(ui)) {
        play(panel);
        return;
    }
    ui->PreLoadRes<T>([play = std::move(play), missing = std::move(missing)](std::shared_ptr<Engine::Template> loaded) {
        if (!loaded) {
            missing();
            return;
        }
        UIManager* manager = VantaFramework::Korvo::UI();
        if (T* panel = OnScreen<T>(manager)) {
            play(panel);
            return;
        }
        manager->Open<T>(play); // cached now: made at once
    });
}

} // namespace

DemoAdPanels& DemoAdPanels::Of(Engine::World& world) { return world.GetOrAddSubsystem<DemoAdPanels>(world); }

DemoAdPanels::DemoAdPanels(Engine::World& world) : m_World(world) {
    m_FrameStartHandler = m_World.AddPhaseHandler(Engine::FramePhase::FrameStart, [this] { OnFrameStart(); });
}

DemoAdPanels::~DemoAdPanels() { m_World.RemovePhaseHandler(m_FrameStartHandler); }

void DemoAdPanels::ShowVideo(DemoVideoRequest request) {
    m_Video = std::move(request);
    OpenWhenLoaded<DemoVideoUI>(
        [](DemoVideoUI* panel) {
            if (std::optional<DemoVideoRequest> next = Of(panel->world()).TakeVideo()) {
                panel->Play(std::move(*next));
            } else if (!panel->playing()) {
                panel->Close();
            }
        },
        [this] {
            std::optional<DemoVideoRequest> lost = TakeVideo();
            if (!lost) return;
            Engine::Log::Warning("The demo video panel could not be shown; " + lost->sceneName + " ends unwatched");
            if (lost->finished) lost->finished(false);
        });
}

void DemoAdPanels::ShowInters(DemoIntersRequest request) {
    m_Inters = std::move(request);
    OpenWhenLoaded<DemoIntersUI>(
        [](DemoIntersUI* panel) {
            if (std::optional<DemoIntersRequest> next = Of(panel->world()).TakeInters()) {
                panel->Play(std::move(*next));
            } else if (!panel->playing()) {
                panel->Close();
            }
        },
        [this] {
            std::optional<DemoIntersRequest> lost = TakeInters();
            if (!lost) return;
            Engine::Log::Warning("The demo interstitial panel could not be shown; " + lost->sceneName +
                                 " closes at once");
            if (lost->closed) lost->closed();
        });
}

void DemoAdPanels::ShowBanner(Vanta::BannerType type) {
    m_Banner = type;
    OpenWhenLoaded<DemoBannerUI>(
        [](DemoBannerUI* panel) {
            if (std::optional<Vanta::BannerType> wanted = Of(panel->world()).banner()) {
                panel->Place(*wanted);
            } else {
                panel->Close(); // hidden again while it loaded
            }
        },
        [] {});
}

void DemoAdPanels::HideBanner() {
    m_Banner.reset();
    UIManager* ui = VantaFramework::Korvo::UI();
    if (ui->GetBase<DemoBannerUI>()) ui->Close<DemoBannerUI>();
}

std::optional<DemoVideoRequest> DemoAdPanels::TakeVideo() { return std::exchange(m_Video, std::nullopt); }

std::optional<DemoIntersRequest> DemoAdPanels::TakeInters() { return std::exchange(m_Inters, std::nullopt); }

void DemoAdPanels::OnFrameStart() {
    Engine::FrameInput& input = Engine::FrameInput::Of(m_World);
    if (!input.backKeyDown()) return;
    UIManager* ui = VantaFramework::Korvo::UI();
    DemoVideoUI* video = OnScreen<DemoVideoUI>(ui);
    DemoIntersUI* inters = OnScreen<DemoIntersUI>(ui);
    if (!video && !inters) return;
    input.TakeBackKey();
    // Both live on the Tip layer: the later child is the one on top.
    if (video && (!inters || video->transform()->GetSiblingIndex() > inters->transform()->GetSiblingIndex())) {
        video->OnBackKey();
    } else {
        inters->OnBackKey();
    }
}

void InstallDemoAdPanels(Engine::World& world) {
    DemoAdPanels::Of(world); // takes the back key from now on
    Vanta::DemoAdPresenter::Handlers handlers;
    Engine::World* host = &world;
    handlers.showVideo = [host](const std::string& sceneName, float seconds,
                                Vanta::DemoAdPresenter::VideoFinished finished) {
        DemoAdPanels::Of(*host).ShowVideo({sceneName, seconds, std::move(finished)});
    };
    handlers.showInters = [host](const std::string& sceneName, std::function<void()> closed) {
        DemoAdPanels::Of(*host).ShowInters({sceneName, std::move(closed)});
    };
    handlers.showBanner = [host](Vanta::BannerType type) { DemoAdPanels::Of(*host).ShowBanner(type); };
    handlers.hideBanner = [host] { DemoAdPanels::Of(*host).HideBanner(); };
    // The desktop has no platform to post a clip to: sharing keeps it in the data folder, and the
    // player is told where in a message box that stays until closed (a long path needs reading).
    handlers.recordSaved = [](const std::filesystem::path& clip) {
        VantaFramework::Korvo::UI()->ShowTipBox(std::string(kRecordSavedMessage) + clip.string());
    };
    Vanta::DemoAdPresenter::Install(world, std::move(handlers));
}

void RegisterPlatformPanels(VantaFramework::PanelClasses& classes) {
    classes.Register<DemoVideoUI>("DemoVideoUI");
    classes.Register<DemoIntersUI>("DemoIntersUI");
    classes.Register<DemoBannerUI>("DemoBannerUI");
    classes.Register<DouyinRecordUI>("DouyinRecordUI");
    classes.Register<DouyinSidebarUI>("DouyinSidebarUI");
}

} // namespace Scrapfur
