#include "battle/hud/player_controls.h"

#include "battle/core/match_access.h"
#include "battle/hud/player_input.h"
#include "battle/role/role.h"

namespace Scrapfur {

namespace {
bool Running() { return MatchAccess::Statue() == GameStatue::Running; }

bool Press(Role& role, PlayerInput input) { return PlayerInputs::Of(role.world()).Press(role, input); }
} // namespace

PlayerControls& PlayerControls::Of(Engine::World& world) { return world.GetOrAddSubsystem<PlayerControls>(); }

void PlayerControls::SetPlayer(Role* role) { m_Player = role; }

void PlayerControls::Walk() {
    if (Role* role = player()) Press(*role, {PlayerAction::Walk, static_cast<int>(m_Walk.x())});
}

void PlayerControls::MoveDir(Engine::Vector2 dir, ControlHolder holder) {
    m_Walk.Set(holder, dir.x < 0 ? -1.0f : dir.x > 0 ? 1.0f : 0.0f);
    Walk();
}

bool PlayerControls::OnShoot(bool isShoot, ControlHolder holder) {
    Role* role = player();
    if (isShoot) {
        if (!role || !Running()) return false;
        if (m_Fire.Press(holder)) Press(*role, {PlayerAction::Shoot, 1});
        return true;
    }
    if (m_Fire.Release(holder)) StopShooting();
    return role && Running();
}

void PlayerControls::StopShooting() {
    if (Role* role = player(); role && Running()) Press(*role, {PlayerAction::Shoot, 0});
}

bool PlayerControls::OnJumpDown() {
    Role* role = player();
    if (!role || MatchAccess::Statue() == GameStatue::Start) return false;
    Press(*role, {PlayerAction::Jump});
    return true;
}

bool PlayerControls::OnGrenadeDown() {
    Role* role = player();
    if (!role || !Running()) return false;
    Press(*role, {PlayerAction::Grenade});
    return true;
}

bool PlayerControls::OnReloadDown() {
    Role* role = player();
    if (!role || !Running()) return false;
    const bool started = Press(*role, {PlayerAction::Reload});
    if (onReload) onReload(started);
    return true;
}

void PlayerControls::OnInstallBomb(ControlHolder holder) {
    // A press before the fighter is connected is not taken, so it cannot block a later one.
    Role* role = player();
    if (role && m_Bomb.Press(holder)) Press(*role, {PlayerAction::BombStart});
}

void PlayerControls::OnCancelInstallBomb(ControlHolder holder) {
    if (!m_Bomb.Release(holder)) return;
    if (Role* role = player()) Press(*role, {PlayerAction::BombCancel});
}

void PlayerControls::ReleaseIf(const std::function<bool(ControlHolder)>& match) {
    if (m_Walk.ReleaseIf(match)) Walk();
    if (m_Fire.ReleaseIf(match)) StopShooting();
    if (m_Bomb.ReleaseIf(match)) {
        if (Role* role = player()) Press(*role, {PlayerAction::BombCancel});
    }
}

} // namespace Scrapfur
