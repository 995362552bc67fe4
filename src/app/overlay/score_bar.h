#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <array>

namespace Engine {
class Image;
class Text;
class Transform;
} // namespace Engine

namespace VantaFramework {
struct MessageData;
}

namespace Scrapfur {


namespace Overlay {

class OverlayHud;

/// The top of the screen, laid out once for the match's mode: the score pair against the target
/// (kills, team kills or flags), the bomb clock with the side's goal, or the zombie clock with the
/// three fighters; the player's kills and deaths; the zombie wave warning.
class ScoreBar : public Engine::Component {
public:
    Engine::Ref<OverlayHud> hud;

    static constexpr float kWarningSlideSeconds = 1.0f;
    static constexpr float kWarningHoldSeconds = 1.0f;

    /// The kills (or flags) a side needs in `mode`; 0 for the modes without a score pair.
    static int TargetOf(GameModelType mode);
    /// "mm:ss" of the zombie clock.
    static std::string ClockText(int seconds);

    void ShowZombieWarning();

    Engine::Text* blueText() const { return m_BlueText.get(); }
    Engine::Text* redText() const { return m_RedText.get(); }
    Engine::Text* clockText() const { return m_Clock.get(); }
    Engine::Text* goalText() const { return m_Goal.get(); }
    Engine::Text* tallyText() const { return m_Tally.get(); }
    Engine::GameObject* warning() const { return m_Warning.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BuildScorePair(Engine::Transform* root, GameModelType mode);
    void BuildZombieHeader(Engine::Transform* root);
    void ShowScore(int blue, int red);
    void OnUpdatePlayerScore(const VantaFramework::MessageData* data);

    GameModelType m_Mode = GameModelType::None;
    int m_Target = 0;
    Engine::Ref<Engine::Image> m_BlueFill;
    Engine::Ref<Engine::Image> m_RedFill;
    Engine::Ref<Engine::Text> m_BlueText;
    Engine::Ref<Engine::Text> m_RedText;
    Engine::Ref<Engine::Text> m_Clock;
    Engine::Ref<Engine::Text> m_Goal;
    Engine::Ref<Engine::Text> m_Tally;
    std::array<Engine::Ref<Engine::Text>, 3> m_Heads;
    Engine::Ref<Engine::GameObject> m_Warning;
    size_t m_ScoresShown = 0;
};

} // namespace Overlay
} // namespace Scrapfur
