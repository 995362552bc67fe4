/*
 * Fills and shows the scoreboard of a match. Init picks one of three layouts from
 * GameData::gameTemeType, drops the old rows and builds new ones, at once if the row template is
 * held, otherwise when it has loaded. m_RoleScoreDic then links fighters to their rows, and
 * SetScore goes through the manager's sorted scores and finds each row there. Init has to run
 * before OnShow or OpenScoreWnd can show a layout, since both use m_CurrentWnd.
 */
#include "screens/battle/results/score_ui.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/asset/template.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "screens/battle/results/obj_score.h"
#include "screens/battle/results/summarize_ui.h"
#include "services/game/sdk_extension.h"

namespace Scrapfur {

namespace {

Engine::GameObject* ObjectAt(const Engine::Transform* base, const char* path) {
    auto* found = VantaFramework::SimpleMono::Find<Engine::Transform>(base, path);
    return found ? found->gameObject() : nullptr;
}

} // namespace

void ScoreUI::Awake() {
    singleModelScoreWnd = ObjectAt(transform(), "singleModelScoreWnd");
    teamModelScoreWnd = ObjectAt(transform(), "teamModelScoreWnd");
    pveModelScoreWnd = ObjectAt(transform(), "pveModelScoreWnd");
    singleScoreContent = Find<Engine::Transform>("singleModelScoreWnd/singleScoreContent");
    teamScoreContent = Find<Engine::Transform>("teamModelScoreWnd/teamScoreContent");
    pveScoreContent = Find<Engine::Transform>("pveModelScoreWnd/pveScoreContent");
    btnContinue = Find<Engine::Button>("btnContinue");
    AddListener(btnContinue.get(), [this] { OnContinueBtnClick(); });
}

void ScoreUI::Init(const std::vector<Role*>& roles) {
    // The fighters are kept because the rows may be built on a later frame, when the caller's list
    // is out of reach.
    m_RoleList.assign(roles.begin(), roles.end());
    for (auto& [role, row] : m_RoleScoreDic) {
        if (ObjScore* live = row.get()) {
            // The row gives back its pictures before its object is destroyed; a row that is
            // already gone yields null and is skipped.
            live->Dispose();
            Engine::GameObject::Destroy(live->gameObject());
        }
    }
    m_RoleScoreDic.clear();
    switch (GameData::gameTemeType) {
    case GameTemeType::PVP_Team:
        m_CurrentWnd = teamModelScoreWnd;
        m_CurrentContent = teamScoreContent;
        break;
    case GameTemeType::PVE:
        m_CurrentWnd = pveModelScoreWnd;
        m_CurrentContent = pveScoreContent;
        break;
    default:
        m_CurrentWnd = singleModelScoreWnd;
        m_CurrentContent = singleScoreContent;
        break;
    }
    // An unfound layout is null and must not match an unset m_CurrentWnd, hence the extra test on
    // wnd.
    for (Engine::GameObject* wnd : {singleModelScoreWnd.get(), teamModelScoreWnd.get(), pveModelScoreWnd.get()})
        SetActive(wnd, wnd && wnd == m_CurrentWnd.get());
    if (m_ObjScore) {
        LoadObjScore();
        return;
    }
    Engine::Ref<ScoreUI> self(this);
    // The callback holds a Ref, not this, because the panel can be gone when the template arrives;
    // the template then goes straight back to the asset manager.
    LoadAssetAsync<Engine::Template>(kRowKey, [self](std::shared_ptr<Engine::Template> row) {
        ScoreUI* live = self.get();
        if (!live) {
            if (row) VantaFramework::Korvo::Asset()->ReleaseAsset(row);
            return;
        }
        // Two Inits before the first load ends start two loads. The first to arrive builds the
        // rows from the latest m_RoleList, and the second is released here, so no fighter gets two
        // rows.
        if (!row || live->m_ObjScore) {
            if (row) live->Release(row);
            return;
        }
        live->m_ObjScore = std::move(row);
        live->LoadObjScore();
    });
}

void ScoreUI::LoadObjScore() {
    Engine::Transform* content = m_CurrentContent.get();
    if (!content) return;
    for (const Engine::Ref<Role>& role : m_RoleList) {
        Engine::GameObject* go = m_ObjScore->Instantiate(content);
        ObjScore* row = go ? go->GetComponent<ObjScore>() : nullptr;
        // A fighter whose row cannot be made is left out of m_RoleScoreDic, so RowOf gives nullptr
        // for it and SetScore passes over it.
        if (!row) {
            Engine::Log::Error(std::string(kRowKey) + " has no ObjScore on its root");
            if (go) Engine::GameObject::Destroy(go);
            continue;
        }
        row->Init(role.get());
        m_RoleScoreDic.emplace_back(role, row);
    }
}

void ScoreUI::OnShow() {
    Engine::GameObject* wnd = m_CurrentWnd.get();
    if (!wnd) return;
    Engine::Transform* body = wnd->transform();
    Engine::Tween::KillTweensOf(body);
    body->SetLocalScale(Engine::Vector3::zero());
    // Unscaled time lets the pop-in finish even when the game's time scale is 0.
    Engine::Tween::Scale(body, 1.0f, kPopSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
}

void ScoreUI::OpenScoreWnd(bool isShowMvp) {
    SetScore(isShowMvp, true);
    SetActive(m_CurrentWnd.get(), true);
}

void ScoreUI::SetScore(bool isShowMvp, bool /*sort*/) {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    bool first = true;
    for (const Score& score : gm->GetSortScore()) {
        ObjScore* row = RowOf(score.owner.get());
        if (row) {
            row->UpdateScore(score);
            if (first && isShowMvp) row->ShowMvp();
        }
        // Cleared even when the top score has no row, so the mark cannot slip down to the second
        // fighter.
        first = false;
    }
}

ObjScore* ScoreUI::RowOf(const Role* role) const {
    if (!role) return nullptr;
    for (const auto& [owner, row] : m_RoleScoreDic)
        if (owner.address() == role) return row.get();
    return nullptr;
}

// What the button does follows the match state; in Start a click only makes its sound.
void ScoreUI::OnContinueBtnClick() {
    PlayClickSFX();
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    switch (gm->gameStatue) {
    case GameStatue::End: OpenSummarizeUI(); break;
    case GameStatue::Running: Hide(); break;
    case GameStatue::Start: break;
    }
}

void ScoreUI::OpenSummarizeUI() {
    Close();
    VantaFramework::Korvo::UI()->Open<SummarizeUI>(
        [](SummarizeUI*) { SdkExtension::ReportUIEvent("SummarizeUI", "PlayUI", -1); });
}

void ScoreUI::Dispose() {
    // The template is released once here, and the reset makes a later Init load it again.
    if (m_ObjScore) Release(m_ObjScore);
    m_ObjScore.reset();
    for (auto& [role, row] : m_RoleScoreDic)
        if (ObjScore* live = row.get()) live->Dispose();
    m_RoleScoreDic.clear();
}

} // namespace Scrapfur
