/*
 * Runs the bomb through planting, ticking and defusing. Planting and defusing each start a fill
 * animation and a waiting routine of the same length; the routine, not the bar, decides the
 * outcome. Fail reads bombStatus to choose between resetting a defuse and removing a half-planted
 * bomb.
 */
#include "battle/explosive/c4_bomb.h"

#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tween.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

using VantaFramework::Korvo;

namespace {

// Without a match the state reads Start, so planting and defusing still complete.
bool MatchEnded() { return MatchAccess::Statue() == GameStatue::End; }

void ShowTips(const std::string& text) {
    if (IMatch* match = MatchAccess::Match()) match->ShowTips(text);
}

} // namespace

void C4Bomb::Awake() {
    m_Collider = GetComponent<Engine::CapsuleCollider2D>();
    m_Rigid = GetComponent<Engine::Rigidbody2D>();
}

void C4Bomb::StartInstallBomb(float time, std::function<void()> succCb) {
    if (Engine::CapsuleCollider2D* collider = m_Collider.get()) collider->SetTrigger(false);
    // A kinematic body ignores gravity, so the bomb stays where it is planted.
    if (Engine::Rigidbody2D* body = m_Rigid.get()) body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    bombStatus = BombStatus::Idle;
    AnimateFill(1, time);
    m_Progress = StartRoutine(InstallDone(time, std::move(succCb)));
}

// The callback is taken by value because the coroutine outlives the call that started it.
Engine::Routine C4Bomb::InstallDone(float time, std::function<void()> succCb) {
    co_await Engine::WaitForSeconds{time};
    // Checked after the wait, as the match can end while it runs.
    if (MatchEnded()) co_return;
    Korvo::Audio()->PlayAudio("Kill/sfx_kill1");
    ShowTips("炸弹已安放");
    if (succCb) succCb();
    // From here Fail keeps the bomb instead of removing it; the callback above still sees Idle.
    bombStatus = BombStatus::Start;
    if (IMatch* match = MatchAccess::Match()) match->UnInstallBombCountDown();
}

void C4Bomb::StartUnInstallBomb(float time, std::function<void()> succCb) {
    // bombStatus stays Start during a defuse, so an interrupted one takes the Start branch of
    // Fail.
    onUnInstall = true;
    AnimateFill(0, time);
    m_Progress = StartRoutine(UnInstallDone(time, std::move(succCb)));
}

Engine::Routine C4Bomb::UnInstallDone(float time, std::function<void()> succCb) {
    co_await Engine::WaitForSeconds{time};
    if (MatchEnded()) co_return;
    ShowTips("炸弹已拆除");
    if (succCb) succCb();
    // Comes after the callback, which can still use the bomb; nothing below touches a member.
    Release();
    if (IMatch* match = MatchAccess::Match()) match->Blast_GameOver(BlastTeamType::Dismantler);
}

void C4Bomb::Fail() {
    switch (bombStatus) {
    case BombStatus::Start:
        // The bomb keeps ticking; the next defuse starts from a full bar.
        onUnInstall = false;
        // Both must stop before the bar is refilled: a live wait would still complete the defuse,
        // and a live tween would overwrite the full bar.
        StopProgress();
        SetFill(1);
        break;
    case BombStatus::Idle: Release(); break;
    case BombStatus::Drop: break;
    }
}

void C4Bomb::Drop() {
    if (Engine::GameObject* bar = imgFillBg.get()) bar->SetActive(false);
    if (Engine::CapsuleCollider2D* collider = m_Collider.get()) collider->SetTrigger(false);
    if (Engine::Rigidbody2D* body = m_Rigid.get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

void C4Bomb::Release() { Korvo::Asset()->ReleaseInstance(gameObject()); }

void C4Bomb::AnimateFill(float to, float time) {
    Engine::Transform* fill = imgFill.get();
    if (!fill) return;
    // Ends the earlier tween so that two never drive the same scale.
    m_FillTween.Kill();
    Engine::Vector3 scale = fill->localScale();
    // Linear easing keeps the bar equal to the share of time passed: a 4 s defuse from a full bar
    // shows 0.75 after 1 s.
    m_FillTween = Engine::Tween::Scale(fill, {to, scale.y, scale.z}, time).SetEase(Engine::Ease::Linear);
}

void C4Bomb::SetFill(float scaleX) {
    Engine::Transform* fill = imgFill.get();
    if (!fill) return;
    Engine::Vector3 scale = fill->localScale();
    fill->SetLocalScale({scaleX, scale.y, scale.z});
}

void C4Bomb::StopProgress() {
    m_FillTween.Kill();
    StopRoutine(m_Progress);
}

} // namespace Scrapfur
