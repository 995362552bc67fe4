#pragma once

#include "engine/core/math.h"
#include "engine/object/object.h"

#include <functional>

namespace Scrapfur {

class Role;

/// The battle control handlers shared by the on-screen controls and the desktop input: each
/// checks the match status the way the buttons do, then asks the fighter, which has the last
/// word. Nothing happens before SetPlayer (the fighter is activated after the start countdown).
class PlayerControls {
public:
    /// The player's fighter was activated; called again on every activation.
    void SetPlayer(Role* role);
    Role* player() const { return m_Player.get(); }

    /// (−1, 0), (1, 0) or zero: the stick never aims or jumps.
    void MoveDir(Engine::Vector2 dir);
    /// Running only; true on press, false on release.
    void OnShoot(bool isShoot);
    /// Any status but Start, so the fighter still jumps after the match ended.
    void OnJumpDown();
    /// Running only.
    void OnGrenadeDown();
    /// Running only; reports the fighter's answer through onReload.
    void OnReloadDown();
    /// The plant or defuse hold: press starts, release cancels; no status check.
    void OnInstallBomb();
    void OnCancelInstallBomb();

    /// Called with true when the fighter started a reload (the ammo count hides until it ends),
    /// false when it refused.
    std::function<void(bool started)> onReload;

private:
    Engine::Ref<Role> m_Player;
};

} // namespace Scrapfur
