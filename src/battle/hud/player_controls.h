#pragma once

#include "battle/hud/held_control.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

#include <functional>
#include <optional>

namespace Scrapfur {

class Role;

/// The battle control handlers, the one way into the player's fighter for the on-screen controls
/// and the desktop input alike: each checks the match status the way the buttons do, then asks
/// the fighter, which has the last word. Nothing happens before SetPlayer (the fighter is
/// activated after the start countdown).
///
/// Every input names itself as a holder, so a key and a finger on the same control never fight:
/// fire and the bomb hold go down with the first holder and up with the last, and the walking
/// direction is the latest one still held.
class PlayerControls : public Engine::WorldSubsystem {
public:
    /// The desktop input, whose keys and controllers are already merged into one hand.
    static constexpr ControlHolder kDesktop = 1;
    /// A pointer (a finger or the mouse) on the on-screen controls.
    static constexpr ControlHolder Pointer(int pointerId) { return kPointers | static_cast<uint32_t>(pointerId); }
    static constexpr bool IsPointer(ControlHolder holder) { return (holder & kPointers) != 0; }

    /// The world's controls, made on first use.
    static PlayerControls& Of(Engine::World& world);

    /// The player's fighter was activated; called again on every activation.
    void SetPlayer(Role* role);
    Role* player() const { return m_Player.get(); }

    /// `dir.x` −1 or 1 presses a side, 0 lets go; only the horizontal part counts (the stick
    /// never aims or jumps). The fighter walks the latest side still held. No status check.
    void MoveDir(Engine::Vector2 dir, ControlHolder holder);
    /// Running only: presses outside it are not taken, releases always are. True when the
    /// status let the call through to the fighter.
    bool OnShoot(bool isShoot, ControlHolder holder);
    /// Any status but Start, so the fighter still jumps after the match ended.
    bool OnJumpDown();
    /// Running only.
    bool OnGrenadeDown();
    /// Running only; reports the fighter's answer through onReload.
    bool OnReloadDown();
    /// The plant or defuse hold: the first press starts, the last release cancels; no status
    /// check, but nothing is held before a fighter is connected.
    void OnInstallBomb(ControlHolder holder);
    void OnCancelInstallBomb(ControlHolder holder);
    /// Lets go of everything held by the holders `match` picks (the on-screen controls close
    /// with a finger still down), as if each had been released.
    void ReleaseIf(const std::function<bool(ControlHolder)>& match);

    /// The player's hand aim (see PlayerAim): the mouse pointer in screen pixels, a stick's
    /// direction, or back to the automatic aim.
    void AimAtScreen(Engine::Vector2 screenPoint);
    void AimAlong(Engine::Vector2 dir);
    void AimAutomatically();
    bool aimsByHand() const;
    /// Where the crosshair shows on a screen of `screenSize` pixels; nullopt while the gun aims
    /// by itself or no fighter is connected.
    std::optional<Engine::Vector2> AimScreenPoint(Engine::Vector2 screenSize) const;

    /// The scoreboard key: the board shows while it is held (the battle panel connects it).
    void OnScoreboard(bool held) {
        if (onScoreboard) onScoreboard(held);
    }
    std::function<void(bool held)> onScoreboard;

    /// Called with true when the fighter started a reload (the ammo count hides until it ends),
    /// false when it refused.
    std::function<void(bool started)> onReload;

private:
    static constexpr ControlHolder kPointers = 1ull << 32;

    void Walk();
    void StopShooting();

    Engine::Ref<Role> m_Player;
    HeldDirection m_Walk;
    HeldControl m_Fire;
    HeldControl m_Bomb;
    bool CanAimByHand() const;

    Engine::World* m_World = nullptr;
};

} // namespace Scrapfur
