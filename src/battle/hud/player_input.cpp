/*
 * Passes control changes to the fighter and reports them to the listener. Live input enters
 * through Press and replayed input through Replay, and both end in Apply, so they are handled
 * alike once past the replaying check.
 */
#include "battle/hud/player_input.h"

#include "battle/role/role.h"

namespace Scrapfur {

PlayerInputs& PlayerInputs::Of(Engine::World& world) { return world.GetOrAddSubsystem<PlayerInputs>(); }

bool PlayerInputs::Press(Role& role, PlayerInput input) {
    if (replaying) return false;
    return Apply(role, input);
}

bool PlayerInputs::Replay(Role& role, PlayerInput input) { return Apply(role, input); }

bool PlayerInputs::Apply(Role& role, PlayerInput input) {
    const float side = static_cast<float>(input.value);
    // Returns before the listener, so holding a side adds no repeated entries to a recording.
    if (input.action == PlayerAction::Walk && role.moveDir == Engine::Vector2(side, 0)) return true;
    // Told before the fighter acts, so a jump or reload it then refuses is reported too.
    if (listener) listener(input, betweenFrames ? InputPhase::BetweenFrames : InputPhase::InFrame);
    switch (input.action) {
    case PlayerAction::Walk: role.MoveDir({side, 0}); return true;
    case PlayerAction::Jump: return role.Jump();
    case PlayerAction::Shoot: role.Shoot(input.value != 0); return true;
    case PlayerAction::Grenade: role.ThrowGrenade(); return true;
    case PlayerAction::Reload: return role.ReLoadGun();
    case PlayerAction::BombStart: role.StartInstallOrUnInstallC4Bomb(); return true;
    case PlayerAction::BombCancel: role.CancelInstallOrUnInstallC4Bomb(); return true;
    }
    return true;
}

} // namespace Scrapfur
