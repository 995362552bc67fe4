/*
 * Stands between the battle and its screens, passing calls to the match panel, to the headless
 * screens or to both. The cut, the background and the closing concern the match panel when it is
 * up; score, play, countdown and game over go to the headless screens alone. Install wraps the
 * headless screens in this bridge, and HeadlessInUse finds them again behind it.
 */
#include "screens/flow/match_screens.h"

#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "framework/core/korvo.h"
#include "screens/flow/match_ui.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

namespace {

// Complete from the start, so a caller that waits for the cut goes on at once when no screen can
// play one.
class FinishedCutTo final : public IBattleScreens::CutTo {
public:
    bool IsComplete() const override { return true; }
};

// Looked up anew for each call; the callers take null as no match panel being up.
MatchUI* OpenMatchUI() { return VantaFramework::Korvo::UI()->GetBase<MatchUI>(); }

} // namespace

MatchScreens::MatchScreens(HeadlessBattleScreens* headless) : m_Headless(headless) {}

void MatchScreens::Install(Engine::World& world) {
    HeadlessBattleScreens* headless = BattleScreens::Headless(world);
    // With no headless screens to wrap, the installed ones stay as they are.
    if (!headless) return;
    BattleScreens::Install(world, std::unique_ptr<IBattleScreens>(new MatchScreens(headless)));
}

// Tries the world's headless screens directly, then those behind an installed bridge; null if the
// screens are of another kind.
HeadlessBattleScreens* MatchScreens::HeadlessInUse(Engine::World& world) {
    if (HeadlessBattleScreens* headless = BattleScreens::Headless(world)) return headless;
    auto* bridge = dynamic_cast<MatchScreens*>(&BattleScreens::Of(world));
    return bridge ? bridge->headless() : nullptr;
}

// One source plays the cut: the panel, else the headless screens, else the finished stand-by.
std::shared_ptr<IBattleScreens::CutTo> MatchScreens::PlayCutTo() {
    if (MatchUI* match = OpenMatchUI()) return match->PlayCutTo();
    if (HeadlessBattleScreens* screens = m_Headless.get()) return screens->PlayCutTo();
    return std::make_shared<FinishedCutTo>();
}

// Unlike PlayCutTo this tells both, so the headless screens also learn that the background closed.
void MatchScreens::CloseMatchBG() {
    if (MatchUI* match = OpenMatchUI()) match->CloseBG();
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->CloseMatchBG();
}

void MatchScreens::CloseAllPanels() {
    if (OpenMatchUI()) VantaFramework::Korvo::UI()->Close<MatchUI>();
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->CloseAllPanels();
}

void MatchScreens::InitScoreUI(const std::vector<Role*>& roleList) {
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->InitScoreUI(roleList);
}

void MatchScreens::OpenPlayUI(std::function<void(IBattleHud*)> opened) {
    // Matchmaking put the banner up; the match plays without it, as the battle panel has it.
    Vanta::VantaSdk::Instance()->HideBanner();
    // `opened` is handed on and not called here.
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->OpenPlayUI(std::move(opened));
}

void MatchScreens::StartCountDown(std::function<void()> done) {
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->StartCountDown(std::move(done));
}

void MatchScreens::OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) {
    if (HeadlessBattleScreens* screens = m_Headless.get()) screens->OpenGameOverUI(roleCtrls, isWin);
}

} // namespace Scrapfur
