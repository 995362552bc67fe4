#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/platform/demo_ad_panels.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The interstitial on the desktop: a card "插屏广告 (演示)" for the arena's sponsor with the
/// scene that asked. Its close button appears after a short wait (a small count-down stands in
/// its place until then), as a real interstitial keeps the player a moment; closing tells the
/// game the advertisement is over. The wait runs on real time.
class DemoIntersUI : public VantaFramework::BaseUI {
public:
    /// Real seconds before the close button appears.
    static constexpr float kCloseDelaySeconds = 1.5f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Text> txtScene;
    Engine::Ref<Engine::Transform> wait;
    Engine::Ref<Engine::Text> txtWait;
    Engine::Ref<Engine::Button> btnClose;

    void Awake() override;
    void OnShow() override;
    void Update() override;
    /// An interstitial still open when the panel closes (the game closing every panel) is over.
    void OnClose() override;

    /// Shows the request from the start, on top of the Tip layer. One already on show gives way
    /// without being reported closed: the channel dropped it when the new one was asked for.
    void Play(DemoIntersRequest request);
    /// The back key closes it once the close button is there, and is ignored before.
    void OnBackKey();

    bool playing() const { return m_Playing; }
    bool closable() const;
    const std::string& sceneName() const { return m_Request.sceneName; }

private:
    void OnBtnClose();
    void ShowWait();
    /// Tells the game it closed, once.
    void Answer();

    DemoIntersRequest m_Request;
    bool m_Playing = false;
    float m_Waited = 0; // real seconds since it showed
};

} // namespace Scrapfur
