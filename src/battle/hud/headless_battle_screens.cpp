/*
 * Plays the part of the battle panels without drawing: calls are counted or stored, and callbacks
 * are fired by routines after the set delays. Opening the HUD, the count-down and the game-over
 * panel each wait for the next frame first, so their results are not there yet when the call
 * returns.
 */
#include "battle/hud/headless_battle_screens.h"

#include "battle/hud/headless_hud.h"
#include "battle/role/role.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"

namespace Scrapfur {

namespace {

// Finished purely by the clock, so nobody has to update it while the caller holds it.
class TimedCutTo final : public IBattleScreens::CutTo {
public:
    explicit TimedCutTo(double endTime) : m_EndTime(endTime) {}
    bool IsComplete() const override { return Engine::Time::time() >= m_EndTime; }

private:
    double m_EndTime;
};

} // namespace

std::shared_ptr<IBattleScreens::CutTo> HeadlessBattleScreens::PlayCutTo() {
    ++cutTosPlayed;
    return std::make_shared<TimedCutTo>(Engine::Time::time() + CutToSeconds);
}

HeadlessHud* HeadlessBattleScreens::hud() const { return dynamic_cast<HeadlessHud*>(m_Hud.get()); }

// The references are cleared at once, so the next opening builds a new HUD. Routines already
// waiting are not stopped here.
void HeadlessBattleScreens::CloseAllPanels() {
    ++panelsClosed;
    if (Engine::GameObject* host = m_HudHost.get()) Engine::GameObject::Destroy(host);
    m_HudHost.Reset();
    m_Hud = {};
}

void HeadlessBattleScreens::InitScoreUI(const std::vector<Role*>& roleList) {
    scoreUIRoles.assign(roleList.begin(), roleList.end());
}

void HeadlessBattleScreens::OpenPlayUI(std::function<void(IBattleHud*)> opened) {
    StartRoutine(OpenPlayUINextFrame(std::move(opened)));
}

Engine::Routine HeadlessBattleScreens::OpenPlayUINextFrame(std::function<void(IBattleHud*)> opened) {
    co_await Engine::NextFrame{};
    // Tested after the wait, so two openings asked for in one frame share a HUD, and each callback
    // still gets it.
    if (!m_Hud) {
        Engine::GameObject* host = Engine::GameObject::Create("PlayUI", transform());
        m_HudHost = host;
        m_Hud = host->AddComponent<HeadlessHud>();
    }
    if (opened) opened(m_Hud.get());
}

void HeadlessBattleScreens::StartCountDown(std::function<void()> done) {
    ++countDownsStarted;
    StartRoutine(CountDown(std::move(done)));
}

Engine::Routine HeadlessBattleScreens::CountDown(std::function<void()> done) {
    co_await Engine::NextFrame{};
    // Taken after the frame's wait, to match the callback: a count-down that gets here at 10.0
    // ends at 14.0.
    countDownEndTime = Engine::Time::time() + CountDownSeconds;
    co_await Engine::WaitForSeconds{CountDownSeconds};
    if (done) done();
}

void HeadlessBattleScreens::OpenGameOverUI(const std::vector<Role*>& roleCtrls, bool isWin) {
    // The pointers become references before the wait, as the caller's list, or a role in it, may
    // be gone by the next frame.
    StartRoutine(OpenGameOverNextFrame({roleCtrls.begin(), roleCtrls.end()}, isWin));
}

Engine::Routine HeadlessBattleScreens::OpenGameOverNextFrame(std::vector<Engine::Ref<Role>> roleCtrls, bool isWin) {
    co_await Engine::NextFrame{};
    gameOver = {true, isWin, std::move(roleCtrls), Engine::Time::time()};
}

} // namespace Scrapfur
