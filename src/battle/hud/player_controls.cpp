#include "battle/hud/player_controls.h"

#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_system.h"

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

void PlayerControls::AimAtScreen(Engine::Vector2 screenPoint) {
    m_Aim = Aim::Screen;
    m_AimScreen = screenPoint;
}

void PlayerControls::AimAlong(Engine::Vector2 dir) {
    if (dir.sqrMagnitude() <= 0) return;
    m_Aim = Aim::Direction;
    m_AimDir = dir.normalized();
}

void PlayerControls::AimAutomatically() { m_Aim = Aim::Auto; }

std::optional<Engine::Vector3> PlayerControls::AimTarget(Engine::Vector3 from) const {
    switch (m_Aim) {
    case Aim::Auto: return std::nullopt;
    case Aim::Direction: return from + Engine::Vector3(m_AimDir * kStickAimReach);
    case Aim::Screen: break;
    }
    const Engine::Camera* camera = m_World ? Engine::RenderRegistry::Of(*m_World).mainCamera() : nullptr;
    const Engine::Vector2 screen = m_World ? Engine::UISystem::Of(*m_World).screenSize() : Engine::Vector2{};
    if (!camera || screen.x <= 0 || screen.y <= 0) return std::nullopt;
    return camera->ScreenToWorldPoint(m_AimScreen, screen);
}

std::optional<Engine::Vector2> PlayerControls::AimScreenPoint(Engine::Vector2 screenSize) const {
    if (m_Aim == Aim::Screen) return m_AimScreen;
    const Role* role = player();
    const Engine::Camera* camera = m_World ? Engine::RenderRegistry::Of(*m_World).mainCamera() : nullptr;
    if (m_Aim != Aim::Direction || !role || !camera || screenSize.y <= 0) return std::nullopt;
    const Engine::Transform* torso = role->body.get();
    const Engine::Vector3 from = torso ? torso->position() : role->transform()->position();
    return camera->WorldToScreenPoint(*AimTarget(from), screenSize);
}

} // namespace Scrapfur
