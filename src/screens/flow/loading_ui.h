#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/simple_mono.h"

#include <array>
#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Scrapfur {

/// The loading screen of the launch scene (a part of the scene, not a managed panel; its layout
/// is "UI/LoadingUI"). It preloads the home panel while the bar creeps forward, then loads the
/// scene "Home" without activating it, fills the bar to the end, activates the scene and opens
/// HomeUI. Four taps on each of the two invisible corner targets show the version.
class LoadingUI : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kVersion = "Version 1.0.10";
    /// The first phase's step per frame while the home panel is still loading.
    static constexpr float kWaitingStep = 0.001f;
    /// Once it has loaded, the first phase moves this many times the frame time per frame.
    static constexpr float kPreloadedSpeed = 3.0f;
    /// The first phase ends here; the scene load starts once the home panel is in.
    static constexpr float kFirstPhaseEnd = 0.9f;
    /// More taps than this on each target open debug mode.
    static constexpr int kDebugTaps = 3;

    Engine::Ref<Engine::Image> imgFill;
    Engine::Ref<Engine::GameObject> imgTip;
    Engine::Ref<Engine::Text> txtMessage;
    Engine::Ref<Engine::Text> txtVersion;
    Engine::Ref<Engine::RectTransform> imgRole;
    Engine::Ref<Engine::GameObject> objAuthentication;
    std::array<Engine::Ref<Engine::Button>, 2> btnTests;
    int m_ClickCount1 = 0;
    int m_ClickCount2 = 0;
    /// The home panel's template has been preloaded.
    bool loadComplete = false;

    /// Finds the widgets; hides both notices on the channel Pella.
    void Awake() override;
    /// AddTestBtnEvent, then LoadHomeScene.
    void Init();
    void AddTestBtnEvent();
    /// Reports the loading screen and starts the loading routine.
    void LoadHomeScene();
    void CheckDebugMode();
    void SetVersion();
    void SetMessage(const std::string& text);
    /// The bar's fill, and the runner at the fill's edge. Missing widgets are skipped.
    void SetFill(float process);
    using SimpleMono::SetFill;

    /// Where the bar stands, 0 to 1.
    float process() const { return m_Process; }
    /// "Loading... 07%": the percentage with at least two digits, no decimals.
    static std::string MessageOf(float process);

private:
    Engine::Routine LoadHome();
    void ShowProcess(float process);

    float m_Process = 0;
};

} // namespace Scrapfur
