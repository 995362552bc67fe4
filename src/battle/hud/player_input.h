#pragma once

#include "engine/scene/world.h"

#include <cstdint>
#include <functional>

namespace Scrapfur {

class Role;

/// One change of the player's controls as the fighter receives it.
enum class PlayerAction : std::uint8_t { Walk, Jump, Shoot, Grenade, Reload, BombStart, BombCancel };

struct PlayerInput {
    PlayerAction action = PlayerAction::Walk;
    /// Walk: the side, -1, 0 or 1. Shoot: 1 pressed, 0 released. Otherwise 0.
    int value = 0;
    bool operator==(const PlayerInput&) const = default;
};

/// Where in the frame an input reached the fighter: before the frame's clock moved (keys and
/// pads, read between two frames) or inside the frame's updates (the on-screen controls, the
/// autopilot). A replay must hand it over at the same point to play the same match.
enum class InputPhase : std::uint8_t { BetweenFrames, InFrame };

/// The one door of the player's controls into the fighter: the battle controls, the autopilot
/// and a replay all go through `Press`, so whoever records a match sees every change. A walking
/// side equal to the fighter's current one is not a change and is not reported.
class PlayerInputs : public Engine::WorldSubsystem {
public:
    static PlayerInputs& Of(Engine::World& world);

    /// Hands `input` to the fighter. A live input is dropped while a replay drives the fighter.
    /// Returns the fighter's answer: Jump and Reload whether they started, otherwise true.
    bool Press(Role& role, PlayerInput input);
    /// What a replay hands over; taken even while live inputs are dropped.
    bool Replay(Role& role, PlayerInput input);

    /// Told of every change that reached the fighter, with the phase it came in.
    std::function<void(const PlayerInput&, InputPhase)> listener;
    /// The window sets this while it reads its events.
    bool betweenFrames = false;
    /// A replay drives the player's fighter: the live controls are inert.
    bool replaying = false;

private:
    bool Apply(Role& role, PlayerInput input);
};

} // namespace Scrapfur
