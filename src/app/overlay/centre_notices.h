#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <string>

namespace Engine {
class Text;
}

namespace Scrapfur {

class HeadlessBattleScreens;

namespace Overlay {

/// What the middle of the screen says: the start count-down, the rebirth count-down, the zombie
/// knock-out count-down, the game-over tip and the battle's short tips ("炸弹已安放").
class CentreNotices : public Engine::Component {
public:
    static constexpr float kTipSeconds = 2.0f;
    /// Seconds the zombie knock-out notice counts down.
    static constexpr int kZombieDeadSeconds = 5;

    /// The start count-down's text with `secondsLeft` to go: 3, 2, 1, then "开始！".
    static std::string StartCountDownText(double secondsLeft);

    void ShowCountdownDeathWnd(float rebirthTime);
    void ShowZombieModeDeadWindow();
    void ShowGameOverTip();
    void ShowTips(const std::string& text);

    Engine::Text* countText() const { return m_Count.get(); }
    Engine::Text* captionText() const { return m_Caption.get(); }
    Engine::Text* tipText() const { return m_Tip.get(); }
    Engine::Text* gameOverText() const { return m_GameOver.get(); }

    void Awake() override;
    void Update() override;

private:
    /// Shows `caption` and counts whole seconds from `from` down to 1, then hides both.
    Engine::Routine CountDown(int from, std::string caption);
    Engine::Routine HideTipLater();
    void ShowCount(const std::string& text);

    Engine::Ref<HeadlessBattleScreens> m_Screens;
    Engine::Ref<Engine::Text> m_Count;
    Engine::Ref<Engine::Text> m_Caption;
    Engine::Ref<Engine::Text> m_Tip;
    Engine::Ref<Engine::Text> m_GameOver;
    Engine::RoutineHandle m_CountDown;
    Engine::RoutineHandle m_TipTimer;
    bool m_StartShown = false;
};

} // namespace Overlay
} // namespace Scrapfur
