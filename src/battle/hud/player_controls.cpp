#include "battle/hud/player_controls.h"

#include "battle/core/match_access.h"
#include "battle/role/role.h"

namespace Scrapfur {

namespace {
bool Running() { return MatchAccess::Statue() == GameStatue::Running; }
} // namespace

void PlayerControls::SetPlayer(Role* role) { m_Player = role; }

void PlayerControls::MoveDir(Engine::Vector2 dir) {
    if (Role* role = player()) role->MoveDir(dir);
}

void PlayerControls::OnShoot(bool isShoot) {
    if (Role* role = player(); role && Running()) role->Shoot(isShoot);
}

void PlayerControls::OnJumpDown() {
    if (Role* role = player(); role && MatchAccess::Statue() != GameStatue::Start) role->Jump();
}

void PlayerControls::OnGrenadeDown() {
    if (Role* role = player(); role && Running()) role->ThrowGrenade();
}

void PlayerControls::OnReloadDown() {
    Role* role = player();
    if (!role || !Running()) return;
    const bool started = role->ReLoadGun();
    if (onReload) onReload(started);
}

void PlayerControls::OnInstallBomb() {
    if (Role* role = player()) role->StartInstallOrUnInstallC4Bomb();
}

void PlayerControls::OnCancelInstallBomb() {
    if (Role* role = player()) role->CancelInstallOrUnInstallC4Bomb();
}

} // namespace Scrapfur
