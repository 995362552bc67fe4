#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"
#include "screens/platform/demo_ad_panels.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The rewarded video on the desktop: a full-screen advertisement for the arena's sponsor with
/// the "广告" tag, the scene that asked, a count-down "N 秒后可领取奖励" and a close button.
/// When the count-down runs out the video is answered as watched, "奖励已发放" shows and the
/// panel closes itself; closing earlier asks "关闭将无法获得奖励" first and, when the player
/// gives up the reward, answers it as not watched. The count-down runs on real time, so a paused
/// game does not hold it, and stands still while the question is asked.
class DemoVideoUI : public VantaFramework::BaseUI {
public:
    /// How long "奖励已发放" stays before the panel closes itself (real seconds).
    static constexpr float kRewardShowSeconds = 1.5f;

    enum class Stage {
        Idle,         // nothing to play
        CountingDown, // the video runs; closing costs the reward
        Rewarded,     // answered as watched; closes itself
    };

    Engine::Ref<Engine::Text> txtScene;
    Engine::Ref<Engine::Text> txtCountDown;
    Engine::Ref<Engine::Image> imgProgress;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Transform> reward;
    Engine::Ref<Engine::Transform> confirm;
    Engine::Ref<Engine::Image> confirmMask;
    Engine::Ref<Engine::Transform> confirmMain;
    Engine::Ref<Engine::Button> btnResume;
    Engine::Ref<Engine::Button> btnQuit;
    Engine::Ref<Engine::Transform> imgFighter;
    Engine::Ref<Engine::Transform> imgCan;
    Engine::Ref<Engine::Transform> ribbon;
    Engine::Ref<Engine::Transform> sparks;

    void Awake() override;
    void OnShow() override;
    void Update() override;
    /// A video still running when the panel closes (the game closing every panel) ends unwatched.
    void OnClose() override;

    /// Plays the request from the start, on top of the Tip layer. A video already on show gives
    /// way without an answer: the channel dropped it when the new one was asked for.
    void Play(DemoVideoRequest request);
    /// The back key: what the close button does; while the question is asked, back to the video.
    void OnBackKey();

    Stage stage() const { return m_Stage; }
    bool playing() const { return m_Stage != Stage::Idle; }
    bool asking() const;
    const std::string& sceneName() const { return m_Request.sceneName; }
    /// Seconds of the count-down still to run.
    float remainingSeconds() const;

private:
    void OnBtnClose();
    void OnBtnResume();
    void OnBtnQuit();
    void Reward();
    /// Gives the request its answer, once.
    void Answer(bool completed);
    void ShowCountDown();
    void Animate();
    Engine::Routine CloseAfterReward();

    DemoVideoRequest m_Request;
    Stage m_Stage = Stage::Idle;
    float m_Watched = 0; // real seconds of the count-down run so far
    Engine::Vector2 m_FighterHome;
    Engine::Vector2 m_RibbonHome;
};

} // namespace Scrapfur
