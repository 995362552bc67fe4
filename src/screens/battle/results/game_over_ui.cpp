/*
 * Stages the end of a match. Init reports the result, plays the jingle and picks a layout by the
 * match kind; the layout's method turns the fighters into poses and passes them to Place, which
 * writes the name and starts loading the figure. OnFigure completes the work whenever a load
 * finishes, so figures may arrive in a different order from the list. Arrived figures collect in
 * m_RoleSpines until Dispose, while a separate routine waits and brings up the scoreboard.
 */
#include "screens/battle/results/game_over_ui.h"

#include "battle/core/game_data.h"
#include "battle/match/game_manager.h"
#include "battle/match/match_end_report.h"
#include "battle/presentation/role_spine_controller.h"
#include "battle/role/role.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/results/summarize_ui.h"
#include "services/channel/app_config.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <algorithm>
#include <string>

namespace Scrapfur {

namespace {

// Gives null when the path is not found, so a layout may lack a part; Place tests its window for
// this.
Engine::GameObject* ObjectAt(const Engine::Transform* base, const char* path) {
    auto* found = VantaFramework::SimpleMono::Find<Engine::Transform>(base, path);
    return found ? found->gameObject() : nullptr;
}

/// Free-for-all and zombie survival show the first three of the list.
constexpr size_t kPodiumPlaces = 3;

} // namespace

void GameOverUI::Awake() {
    singleWnd = ObjectAt(transform(), "singleWnd");
    teamWnd = ObjectAt(transform(), "teamWnd");
    pveWnd = ObjectAt(transform(), "pveWnd");
    // Kept as a transform, unlike its neighbours, because OnFigure moves the badge under the MVP's
    // slot.
    imgMvp = Find<Engine::Transform>("imgMvp");
    wxAD = ObjectAt(transform(), "wxAD");
    imgWin = ObjectAt(transform(), "imgWin");
    imgLose = ObjectAt(transform(), "imgLose");
}

void GameOverUI::OnInit(const VantaFramework::ObjectArgs& args) {
    BaseUI::OnInit(args);
    // Only the plain WeChat value hides the banner. WeChat_Lumen is a different channel value and
    // takes the other branch.
    if (Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::WeChat) SdkExtension::HideBanner();
    else SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void GameOverUI::OnClose() {
    BaseUI::OnClose();
    if (Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::WeChat_Lumen) Vanta::VantaSdk::Instance()->HideNativeIcon();
}

// A reference may have lost its figure by now, hence the test. Emptying the list makes a second
// call harmless.
void GameOverUI::Dispose() {
    for (const Engine::Ref<RoleSpineController>& figure : m_RoleSpines)
        if (RoleSpineController* live = figure.get()) live->Dispose();
    m_RoleSpines.clear();
}

void GameOverUI::Init(const std::vector<Role*>& roles, bool isWin) {
    // Without a game manager only the report is skipped; the podium still opens.
    if (GameManager* gm = GameManager::Instance.get()) ReportGameEnd(*gm, isWin);
    PlayBGM(isWin ? "Sfx/sfx_win" : "Sfx/sfx_lose", false);
    SetActive(imgWin.get(), isWin);
    SetActive(imgLose.get(), !isWin);
    switch (GameData::gameTemeType) {
    case GameTemeType::PVE: OpenPVEWnd(roles); break;
    case GameTemeType::PVP_Team: OpenTeamWnd(roles); break;
    case GameTemeType::PVP_Single: OpenSingleWnd(roles); break;
    // No layout opens for this kind, but the routine after the switch still leads to the
    // scoreboard.
    case GameTemeType::None: break;
    }
    StartRoutine(OpenScoreWnd(kScoreDelay));
}

// The list order is the ranking: index 0 takes the first place. A null entry leaves its place
// empty without moving the fighters behind it up.
void GameOverUI::OpenSingleWnd(const std::vector<Role*>& roles) {
    SetActive(singleWnd.get(), true);
    for (size_t i = 0; i < std::min(roles.size(), kPodiumPlaces); ++i) {
        if (!roles[i]) continue;
        Pose pose;
        pose.scale = kSingleScale;
        pose.weaponSkin = roles[i]->RoleData().weaponIndex;
        pose.isPlayer = roles[i]->isPlayer;
        pose.celebrates = i == 0; // only the winner
        Place(singleWnd.get(), static_cast<int>(i), *roles[i], true, pose);
    }
}

void GameOverUI::OpenTeamWnd(const std::vector<Role*>& roles) {
    SetActive(teamWnd.get(), true);
    GameManager* gm = GameManager::Instance.get();
    // Stays null without a game manager. The loop skips null fighters, so then nobody matches and
    // the badge is not moved.
    const Role* mvp = gm ? gm->GetMvp() : nullptr;
    for (size_t i = 0; i < roles.size(); ++i) {
        if (!roles[i]) continue;
        Pose pose;
        pose.scale = kTeamScale;
        // Nobody carries a gun in the grenades-only mode.
        pose.weaponSkin = GameData::gameModelType == GameModelType::Grenades ? 0 : roles[i]->RoleData().weaponIndex;
        pose.isPlayer = roles[i]->isPlayer;
        // With six fighters, indices 0 to 2 celebrate. The division rounds down, so with five only
        // 0 and 1 do.
        pose.celebrates = i < roles.size() / 2; // the winning side comes first
        pose.isMvp = roles[i] == mvp;
        Place(teamWnd.get(), static_cast<int>(i), *roles[i], false, pose);
    }
}

// Up to three fighters are shown, and they all celebrate whatever isWin was, since the result is
// not passed in.
void GameOverUI::OpenPVEWnd(const std::vector<Role*>& roles) {
    SetActive(pveWnd.get(), true);
    for (size_t i = 0; i < std::min(roles.size(), kPodiumPlaces); ++i) {
        if (!roles[i]) continue;
        Pose pose;
        pose.scale = kPveScale;
        pose.weaponSkin = roles[i]->RoleData().weaponIndex;
        pose.isPlayer = roles[i]->isPlayer;
        pose.celebrates = true;
        Place(pveWnd.get(), static_cast<int>(i), *roles[i], false, pose);
    }
}

// The name is written at once and the figure follows later. A missing label only costs the name,
// while a missing slot is logged and ends the call before any load.
void GameOverUI::Place(Engine::GameObject* wnd, int index, const Role& role, bool nameOnChild, Pose pose) {
    if (!wnd) return;
    Engine::Transform* labels = Find<Engine::Transform>(wnd, "imgStage/medals");
    if (labels && index < labels->childCount()) {
        Engine::Transform* label = labels->GetChild(index);
        SetText(nameOnChild ? Find<Engine::Text>(label, "txtUserName") : Find<Engine::Text>(label, ""),
                role.RoleData().userName);
    }
    Engine::Transform* root = wnd->transform();
    // Child 0 of the window is not used as a slot, so index 2 needs child 3 and therefore at least
    // four children.
    if (index + 1 >= root->childCount()) {
        Engine::Log::Error("GameOverUI: " + wnd->name() + " has no slot " + std::to_string(index + 1));
        return;
    }
    // The load finishes later, when the panel or the slot may be gone, so the callback holds
    // references to both and its own copy of the pose.
    Engine::Ref<Engine::Transform> slot(root->GetChild(index + 1));
    Engine::Ref<GameOverUI> self(this);
    LoadTemplateAsync(std::string(Constants::Path_RoleSkeleton) + role.RoleData().roleTable.Res, slot.get(),
                      [self, slot, pose](Engine::GameObject* figure) {
                          if (!figure) return;
                          if (GameOverUI* live = self.get()) live->OnFigure(figure, slot.get(), pose);
                      });
}

void GameOverUI::OnFigure(Engine::GameObject* figure, Engine::Transform* slot, Pose pose) {
    auto* controller = figure->GetComponent<RoleSpineController>();
    if (!controller) {
        Engine::Log::Error("GameOverUI: " + figure->name() + " has no RoleSpineController");
        // Without a controller the figure never enters m_RoleSpines, so Dispose would not reach
        // it; it has to be released here.
        ReleaseInstance(figure);
        return;
    }
    controller->UnInteractable();
    controller->SetScale(pose.scale);
    controller->SetWeaponSkin(pose.weaponSkin, pose.isPlayer);
    if (pose.celebrates) controller->PlayInteractiveAni();
    // Recorded before the badge test below, whose early return would otherwise keep figures other
    // than the MVP's out of Dispose.
    m_RoleSpines.emplace_back(controller);
    Engine::Transform* badge = imgMvp.get();
    if (!pose.isMvp || !badge || !slot) return;
    badge->SetParent(slot, false);
    // Position and scale are local to the parent, so they are set after the move into the slot.
    badge->SetLocalPosition({0, kMvpHeight, 0});
    badge->SetLocalScale(Engine::Vector3::one());
    badge->SetAsLastSibling(); // over the figure
    SetActive(badge->gameObject(), true);
}

// Three outcomes after the wait: a board that is still open, normally the one filled and hidden at
// the match start, is shown again; an open summary ends the routine; otherwise a board is opened
// and told to show once it exists.
Engine::Routine GameOverUI::OpenScoreWnd(float delay) {
    co_await Engine::WaitForSeconds{delay};
    if (ScoreUI* board = GetUI<ScoreUI>()) {
        board->Show();
        board->OpenScoreWnd(true);
        co_return;
    }
    // The board was already left for the summary: the podium has nothing more to show.
    if (GetUI<SummarizeUI>()) co_return;
    OpenUI<ScoreUI>([](ScoreUI* board) { board->OpenScoreWnd(true); });
}

} // namespace Scrapfur
