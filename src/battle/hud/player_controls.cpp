/*
 * Turns presses and releases from several input sources into single orders for the player's
 * fighter. The held controls decide whether a press or release changes anything, the match status
 * decides whether some of them may pass, and the local Press helper hands the order to
 * PlayerInputs of the fighter's world. Aiming takes a separate path, straight to PlayerAim, and
 * needs the world that Of stores.
 */
#include "battle/hud/player_controls.h"

#include "battle/core/match_access.h"
#include "battle/core/player_aim.h"
#include "battle/hud/player_input.h"
#include "battle/role/role.h"

namespace Scrapfur {

namespace {
bool Running() { return MatchAccess::Statue() == GameStatue::Running; }

bool Press(Role& role, PlayerInput input) { return PlayerInputs::Of(role.world()).Press(role, input); }
} // namespace

PlayerControls& PlayerControls::Of(Engine::World& world) {
    PlayerControls& controls = world.GetOrAddSubsystem<PlayerControls>();
    // The aim methods depend on this pointer; while it is null they do nothing.
    controls.m_World = &world;
    return controls;
}

void PlayerControls::SetPlayer(Role* role) { m_Player = role; }

void PlayerControls::Walk() {
    if (Role* role = player()) Press(*role, {PlayerAction::Walk, static_cast<int>(m_Walk.x())});
}

void PlayerControls::MoveDir(Engine::Vector2 dir, ControlHolder holder) {
    // Only the sign counts, so a stick at 0.3 is stored as 1. A side held before a fighter is
    // connected stays stored and is sent by the next MoveDir after that.
    m_Walk.Set(holder, dir.x < 0 ? -1.0f : dir.x > 0 ? 1.0f : 0.0f);
    Walk();
}

bool PlayerControls::OnShoot(bool isShoot, ControlHolder holder) {
    Role* role = player();
    if (isShoot) {
        if (!role || !Running()) return false;
        // A second holder sends no new shot order but still gets true, since the result tells
        // whether the status allowed the press.
        if (m_Fire.Press(holder)) Press(*role, {PlayerAction::Shoot, 1});
        return true;
    }
    // The release is booked before any status check; otherwise a holder letting go after the match
    // left Running would stay in the list and the next press would not count as the first.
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
    // The callback carries the fighter's answer, while the return value stays true even when the
    // reload was refused.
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

// Each control acts only if the sweep changed it. With a key at −1 and a later finger at 1,
// sweeping the pointers sends −1, so the fighter turns back instead of stopping.
void PlayerControls::ReleaseIf(const std::function<bool(ControlHolder)>& match) {
    if (m_Walk.ReleaseIf(match)) Walk();
    if (m_Fire.ReleaseIf(match)) StopShooting();
    if (m_Bomb.ReleaseIf(match)) {
        if (Role* role = player()) Press(*role, {PlayerAction::BombCancel});
    }
}

// A world of its own (tests make one without a world) keeps the aim automatic, and so does a
// replay: the hand aim is not among the recorded inputs, so a live pointer must not steer the
// replayed fighter.
bool PlayerControls::CanAimByHand() const { return m_World && !PlayerInputs::Of(*m_World).replaying; }

void PlayerControls::AimAtScreen(Engine::Vector2 screenPoint) {
    if (CanAimByHand()) PlayerAim::Of(*m_World).AtScreen(screenPoint);
}

void PlayerControls::AimAlong(Engine::Vector2 dir) {
    if (CanAimByHand()) PlayerAim::Of(*m_World).Along(dir);
}

// Unlike the hand aim, this is not blocked during a replay.
void PlayerControls::AimAutomatically() {
    if (m_World) PlayerAim::Of(*m_World).Automatically();
}

bool PlayerControls::aimsByHand() const { return m_World && PlayerAim::Of(*m_World).byHand(); }

std::optional<Engine::Vector2> PlayerControls::AimScreenPoint(Engine::Vector2 screenSize) const {
    const Role* role = player();
    if (!m_World || !role) return std::nullopt;
    // Measures from the torso when the fighter has one, otherwise from its root position.
    const Engine::Transform* torso = role->body.get();
    return PlayerAim::Of(*m_World).ScreenPoint(torso ? torso->position() : role->transform()->position(), screenSize);
}

} // namespace Scrapfur
