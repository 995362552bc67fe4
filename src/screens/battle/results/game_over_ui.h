#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur {

class Role;
class RoleSpineController;

/// The podium at the end of a match: the result list's fighters pose on their steps with their
/// names (the three best in free-for-all, the winning side and then the losing one in team
/// matches, the three survivors against the zombies), the result jingle plays, the end is
/// reported, and five seconds later the scoreboard comes up over it.
class GameOverUI : public VantaFramework::BaseUI {
public:
    /// Seconds of game time from the podium to the scoreboard.
    static constexpr float kScoreDelay = 5;
    /// Where the MVP badge sits in the MVP's slot, above the figure.
    static constexpr float kMvpHeight = 80;
    // The figures' scale in each layout (the slots scale them further).
    static constexpr float kSingleScale = 0.8f;
    static constexpr float kTeamScale = 1.0f;
    static constexpr float kPveScale = 1.0f;

    Engine::Ref<Engine::GameObject> singleWnd;
    Engine::Ref<Engine::GameObject> teamWnd;
    Engine::Ref<Engine::GameObject> pveWnd;
    Engine::Ref<Engine::Transform> imgMvp;
    Engine::Ref<Engine::GameObject> wxAD;
    // The result word over the podium: one of them shows.
    Engine::Ref<Engine::GameObject> imgWin;
    Engine::Ref<Engine::GameObject> imgLose;
    /// The figures standing on the podium, in the order they arrived.
    std::vector<Engine::Ref<RoleSpineController>> m_RoleSpines;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnClose() override;
    /// Releases every figure.
    void Dispose() override;

    /// Called by the match controller once the panel is open: reports the end with the player's
    /// figures, plays the jingle, fills the layout of the match kind and starts the way to the
    /// scoreboard.
    void Init(const std::vector<Role*>& roles, bool isWin);
    void OpenSingleWnd(const std::vector<Role*>& roles);
    void OpenTeamWnd(const std::vector<Role*>& roles);
    void OpenPVEWnd(const std::vector<Role*>& roles);
    /// After `delay` seconds: the scoreboard with the MVP mark.
    Engine::Routine OpenScoreWnd(float delay);

private:
    /// How a figure is set up when it arrives.
    struct Pose {
        float scale = 1;
        int weaponSkin = 0;
        bool isPlayer = false;
        bool celebrates = false;
        bool isMvp = false;
    };
    /// Label i gets the name; the figure loads into slot i + 1.
    void Place(Engine::GameObject* wnd, int index, const Role& role, bool nameOnChild, Pose pose);
    void OnFigure(Engine::GameObject* figure, Engine::Transform* slot, Pose pose);
};

} // namespace Scrapfur
