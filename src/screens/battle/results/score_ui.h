#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/battle/windows/score_board_link.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Template;
class Transform;
} // namespace Engine

namespace Scrapfur {

class ObjScore;
class Role;

/// The scoreboard: one row per fighter with kills and deaths, in three layouts (free-for-all,
/// teams, zombie survival). The match controller opens it at the start, fills it and hides it;
/// the score bar shows it during the match without the MVP mark, the podium shows it at the end
/// with the mark. Its continue button hides it during the match and leads on to the summary
/// once the match is over.
class ScoreUI : public VantaFramework::BaseUI, public IScoreBoard {
public:
    static constexpr const char* kRowKey = "UI/UIItem/Obj_Score.prefab";
    /// The board pops up this long (game-independent real seconds).
    static constexpr float kPopSeconds = 0.3f;

    Engine::Ref<Engine::GameObject> singleModelScoreWnd;
    Engine::Ref<Engine::GameObject> teamModelScoreWnd;
    Engine::Ref<Engine::GameObject> pveModelScoreWnd;
    Engine::Ref<Engine::Transform> singleScoreContent;
    Engine::Ref<Engine::Transform> teamScoreContent;
    Engine::Ref<Engine::Transform> pveScoreContent;
    Engine::Ref<Engine::Button> btnContinue;

    void Awake() override;
    /// Picks the layout of the match kind and makes one row per fighter, in this order, once the
    /// row template has loaded.
    void Init(const std::vector<Role*>& roles);
    void OnShow() override;
    /// Refreshes the rows and shows the layout; with isShowMvp the best fighter's row gets the
    /// MVP mark.
    void OpenScoreWnd(bool isShowMvp) override;
    /// During the match: hides the board. After it: closes the board and opens the summary.
    void OnContinueBtnClick();
    void Dispose() override;

    /// Every row gets its fighter's kills and deaths. Rows keep the fighters' order; `sort` is
    /// not used.
    void SetScore(bool isShowMvp, bool sort);
    /// The row of a fighter, or nullptr.
    ObjScore* RowOf(const Role* role) const;
    /// The layout in use; empty before Init.
    Engine::GameObject* currentWnd() const { return m_CurrentWnd.get(); }

private:
    void LoadObjScore();
    void OpenSummarizeUI();

    std::shared_ptr<Engine::Template> m_ObjScore;
    Engine::Ref<Engine::GameObject> m_CurrentWnd;
    Engine::Ref<Engine::Transform> m_CurrentContent;
    std::vector<Engine::Ref<Role>> m_RoleList;
    std::vector<std::pair<Engine::Ref<Role>, Engine::Ref<ObjScore>>> m_RoleScoreDic;
};

} // namespace Scrapfur
