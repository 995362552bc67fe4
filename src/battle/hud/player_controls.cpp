#include "battle/hud/player_controls.h"

#include "battle/core/match_access.h"
#include "battle/core/player_aim.h"
#include "battle/role/role.h"

namespace Scrapfur {

namespace {
bool Running() { return MatchAccess::Statue() == GameStatue::Running; }
} // namespace

PlayerControls& PlayerControls::Of(Engine::World& world) {
    PlayerControls& controls = world.GetOrAddSubsystem<PlayerControls>();
    controls.m_World = &world;
    return controls;
}

void PlayerControls::SetPlayer(Role* role) { m_Player = role; }

void PlayerControls::Walk() {
    if (Role* role = player()) role->MoveDir({m_Walk.x(), 0});
}

void PlayerControls::MoveDir(Engine::Vector2 dir, ControlHolder holder) {
    m_Walk.Set(holder, dir.x < 0 ? -1.0f : dir.x > 0 ? 1.0f : 0.0f);
    Walk();
}

bool PlayerControls::OnShoot(bool isShoot, ControlHolder holder) {
    Role* role = player();
    if (isShoot) {
        if (!role || !Running()) return false;
        if (m_Fire.Press(holder)) role->Shoot(true);
        return true;
    }
    if (m_Fire.Release(holder)) StopShooting();
    return role && Running();
}

void PlayerControls::StopShooting() {
    if (Role* role = player(); role && Running()) role->Shoot(false);
}

bool PlayerControls::OnJumpDown() {
    Role* role = player();
    if (!role || MatchAccess::Statue() == GameStatue::Start) return false;
    role->Jump();
    return true;
}

bool PlayerControls::OnGrenadeDown() {
    Role* role = player();
    if (!role || !Running()) return false;
    role->ThrowGrenade();
    return true;
}

bool PlayerControls::OnReloadDown() {
    Role* role = player();
    if (!role || !Running()) return false;
    const bool started = role->ReLoadGun();
    if (onReload) onReload(started);
    return true;
}

void PlayerControls::OnInstallBomb(ControlHolder holder) {
    // A press before the fighter is connected is not taken, so it cannot block a later one.
    Role* role = player();
    if (role && m_Bomb.Press(holder)) role->StartInstallOrUnInstallC4Bomb();
}

void PlayerControls::OnCancelInstallBomb(ControlHolder holder) {
    if (!m_Bomb.Release(holder)) return;
    if (Role* role = player()) role->CancelInstallOrUnInstallC4Bomb();
}

void PlayerControls::ReleaseIf(const std::function<bool(ControlHolder)>& match) {
    if (m_Walk.ReleaseIf(match)) Walk();
    if (m_Fire.ReleaseIf(match)) StopShooting();
    if (m_Bomb.ReleaseIf(match)) {
        if (Role* role = player()) role->CancelInstallOrUnInstallC4Bomb();
    }
}

// A world of its own (tests make one without a world) keeps the aim automatic.
void PlayerControls::AimAtScreen(Engine::Vector2 screenPoint) {
    if (m_World) PlayerAim::Of(*m_World).AtScreen(screenPoint);
}

void PlayerControls::AimAlong(Engine::Vector2 dir) {
    if (m_World) PlayerAim::Of(*m_World).Along(dir);
}

void PlayerControls::AimAutomatically() {
    if (m_World) PlayerAim::Of(*m_World).Automatically();
}

bool PlayerControls::aimsByHand() const { return m_World && PlayerAim::Of(*m_World).byHand(); }

std::optional<Engine::Vector2> PlayerControls::AimScreenPoint(Engine::Vector2 screenSize) const {
    const Role* role = player();
    if (!m_World || !role) return std::nullopt;
    const Engine::Transform* torso = role->body.get();
    return PlayerAim::Of(*m_World).ScreenPoint(torso ? torso->position() : role->transform()->position(), screenSize);
}

} // namespace Scrapfur
