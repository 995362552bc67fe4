/*
 * Keeps the running match's shared state: the current manager, the fighters' scores, the camera
 * target and the check for the end. Init takes the fighter data and loads the map. After that,
 * each kill updates the scores, then the HUD and the score event, and last the end check.
 */
#include "battle/match/game_manager.h"

#include "battle/core/game_data.h"
#include "battle/core/match_access.h"
#include "battle/hud/battle_screens.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/camera/camera_follow.h"
#include "engine/object/transform.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

void GameManager::Awake() {
    Instance = this;
    MatchAccess::Open(*this, *this);
}

void GameManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a manager that woke later and
    // took it over is kept.
    if (Instance.address() == this) Instance.Reset();
}

Role* GameManager::Player() const { return player.get(); }

Engine::Transform* GameManager::MapRoot() const { return mapRoot.get(); }

IBattleScreens& GameManager::screens() const { return BattleScreens::Of(world()); }

void GameManager::Init(std::vector<RoleData> datas) {
    m_RoleData = std::move(datas);
    // Scores of the previous match are dropped before the map loads.
    roleScoreDic.clear();
    LoadMap();
}

void GameManager::Kill(Role* kill, Role* killed) {
    if (Score* s = FindScore(kill)) ++s->kill;
    if (Score* s = FindScore(killed)) ++s->dead;
    if (IBattleHud* hud = m_PlayUI.get()) hud->Notification(kill, killed);
    // The else branch keeps it to one score event per kill, even if the player is both killer and
    // victim.
    if (kill && kill->isPlayer) {
        GameModelType mode = GameData::gameModelType;
        if (mode == GameModelType::Single || mode == GameModelType::Team || mode == GameModelType::Blast)
            DataMgr::activity().AddActivityCompleteCount(0);
        VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    } else if (killed && killed->isPlayer) {
        VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
    }
    // Runs last so that the check sees the counts just added.
    CheckGameOver();
}

// Credits a kill without a victim: no death is counted, no notice is shown and the end of the
// match is not checked.
void GameManager::Kill(Role* kill) {
    if (Score* s = FindScore(kill)) ++s->kill;
    if (kill && kill->isPlayer) VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdatePlayerScore);
}

void GameManager::CheckGameOver() {
    switch (GameData::gameModelType) {
    case GameModelType::Single: CK_SingleScore(); break;
    case GameModelType::Team:
    case GameModelType::OuterSpace:
    case GameModelType::Grenades: CK_TeamScore(); break;
    default: break; // the other modes end by their own rules
    }
}

Unit* GameManager::GetNearestUnit(Unit* caller) const {
    if (!caller) return nullptr;
    Engine::Vector3 from = caller->transform()->position();
    Unit* nearest = nullptr;
    float best = 0;
    for (const Engine::Ref<Role>& slot : roleList) {
        Role* role = slot.get();
        if (!role || role->unitStateType == UnitStateType::Death) continue;
        float d = (role->transform()->position() - from).sqrMagnitude();
        // The first living fighter is taken whatever its distance, so the initial 0 in best is
        // never compared. Squared distances give the same order without a root: 3 across and 4 up
        // is 25, which beats 36. On a tie the earlier slot stays.
        if (!nearest || d < best) {
            nearest = role;
            best = d;
        }
    }
    return nearest;
}

void GameManager::SetCameraTarget(Engine::Transform* target) {
    if (Engine::CameraFollow* rig = camera.get()) rig->SetFollow(target);
}

} // namespace Scrapfur
