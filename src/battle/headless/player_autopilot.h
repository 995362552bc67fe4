#pragma once

#include "battle/hud/player_input.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

class GameManager;
class Role;

/// Plays the player's fighter in headless matches through the player's controls only (the walking
/// direction, Jump, Shoot, ReLoadGun, ThrowGrenade, Start/CancelInstallOrUnInstallC4Bomb, all
/// through the one door `PlayerInputs`, so a replay can record them), with
/// the guards the battle buttons apply. It reads the match like a player reads the screen: where
/// the enemies, the bomb site and the flags are. Put it on the player's fighter.
class PlayerAutopilot : public Engine::Component {
public:
    void Update() override;

private:
    /// Where the fighter wants to go now.
    Engine::Vector3 Destination(const GameManager& gm, const Role& self) const;
    void Steer(Role& self, Engine::Vector3 destination);
    void Fight(const GameManager& gm, Role& self);
    void HandleBomb(Role& self);
    void PressShoot(Role& self, bool press);
    Role* self() const;
    bool Press(Role& self, PlayerInput input);

    bool m_ShootHeld = false;
    float m_WindowStart = 0; // the current progress window
    float m_WindowX = 0;
    float m_BlockedFor = 0;   // seconds without sideways progress
    float m_BackOffUntil = 0; // backing off from an obstacle until then
    float m_BackOffDir = 0;
    bool m_RunUp = false;      // then turning back to jump over it
    float m_ProgressStart = 0; // the current window for getting anywhere
    float m_ProgressX = 0;
    float m_NoProgressFor = 0;
    float m_WanderUntil = 0; // heading for another part of the arena until then
    float m_WanderX = 0;
    float m_PatrolDir = 0; // to and fro across a reached spot
    float m_LastJump = -10;
    float m_LastGrenade = -10;
};

} // namespace Scrapfur
