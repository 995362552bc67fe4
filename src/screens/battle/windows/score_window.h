#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"
#include "screens/battle/windows/play_ui_links.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Scrapfur {

class Role;

/// The score bar along the top of the battle: laid out once for the match's mode (the two sides'
/// scores against the target, the bomb clock with the side's goal, or the zombie clock with the
/// three fighters' heads), the player's kills and deaths, the leave and scoreboard buttons and the
/// zombie wave warning. Its layout is "UI/PlayUI/ScoreWindow".
class ScoreWindow : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kScoreUI = "ScoreUI";
    static constexpr const char* kWarningSfx = "Sfx/sfx_warning";
    static constexpr const char* kCaptureFlagTip = "夺取敌方旗帜";
    static constexpr const char* kLoaderTip = "安装炸弹";
    static constexpr const char* kDismantlerTip = "阻止敌方安装炸弹";
    static constexpr float kWarningSlideSeconds = 1.0f;
    static constexpr float kWarningHoldSeconds = 1.0f;
    static constexpr float kWarningLeaveX = -2000;

    Engine::Ref<Engine::GameObject> objMultiple;
    Engine::Ref<Engine::Image> imgBlueFill;
    Engine::Ref<Engine::Image> imgRedFill;
    Engine::Ref<Engine::Text> txtBlueScore;
    Engine::Ref<Engine::Text> txtRedScore;
    Engine::Ref<Engine::Text> txtKillCount;
    Engine::Ref<Engine::Text> txtDeadCount;
    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Button> btnShowScoreUI;
    Engine::Ref<Engine::GameObject> objCaptureFlagTipRoot;
    Engine::Ref<Engine::Text> txtCaptureFlagTip;
    Engine::Ref<Engine::GameObject> objTime;
    Engine::Ref<Engine::Text> txtBlastTip;
    Engine::Ref<Engine::Text> txtBlastCountDown;
    Engine::Ref<Engine::GameObject> objZombie;
    Engine::Ref<Engine::Text> txtZombieCountDown;
    Engine::Ref<Engine::RectTransform> imgWarning;
    /// Zombie survival: each of the first three fighters with the death mask over its head.
    std::vector<std::pair<Engine::Ref<Role>, Engine::Ref<Engine::GameObject>>> m_RoleDeadMaskDic;

    /// The scoreboard key: the board shows while it is held, during the match.
    void HoldScoreboard(bool held);

    /// The kills (or flags) a side needs in `mode`; 0 for the modes without a score pair.
    static int TargetOf(GameModelType mode);
    /// The zombie clock: minutes and seconds, each at least two digits (65 gives "01:05").
    static std::string ClockText(int seconds);

    /// Binds the buttons, lays the bar out for GameData's mode and starts following the player's
    /// kills and deaths. Call once, when the battle panel initialises.
    void Init(const PlayUILinks& links);
    /// Stops following the player's kills and deaths (the battle panel closes).
    void UnInit();

    void UpdateScore(int blueScore, int redScore);
    /// Seconds on the bomb mode's clock, as a whole number.
    void UpdateBlastCountDown(int time);
    /// Seconds left in zombie survival, as "mm:ss".
    void UpdateZombieModeCountDown(int time);
    /// The wave warning slides in, holds and slides out to the left.
    void ShowZombieWarning();
    /// Fighters without a head on the zombie header are ignored.
    void ShowRoleDeadMask(Role* role);
    void HideRoleDeadMask(Role* role);

    void OnBtnReturnClick();
    void OnBtnShowScoreUIClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void SetUpScorePair(int target);
    void SetUpZombieHeader();
    void SetDeadMask(const Role* role, bool shown);
    void OnUpdatePlayerScore(const VantaFramework::MessageData* data);

    int m_Target = 0;
    std::function<void()> m_OpenReturnWindow;
};

} // namespace Scrapfur
