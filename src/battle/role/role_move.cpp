/*
 * Walks and jumps a fighter, using the direction stored by MoveDir, and refuses both while it is
 * out of control or dead. Each Move call covers one fixed physics step, so it belongs in the fixed
 * update.
 */
#include "battle/ai/search_scope.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "framework/core/korvo.h"

#include <cmath>

namespace Scrapfur {

namespace {
constexpr float kShootingSpeedFactor = 0.8f;
/// A bot this close to its target, horizontally, walks off in a new direction.
constexpr float kTooCloseX = 0.1f;
} // namespace

void Role::MoveDir(Engine::Vector2 dir) { moveDir = dir; }

bool Role::Jump() {
    if (isOutControl || !Unit::Jump()) return false;
    if (legAni) legAni->SetTrigger("Jump");
    VantaFramework::Korvo::Audio()->PlayAudio3D("Sfx/sfx_jump", transform()->position());
    return true;
}

void Role::Move() {
    if (isOutControl || IsDeath()) {
        // The stored direction is cleared too, so walking does not resume by itself afterwards.
        moveDir = Engine::Vector2::zero();
        SetRunning(false);
        return;
    }
    float speed = moveSpeed;
    // At a moveSpeed of 5, shooting gives 4, or 0.08 units in a step of 0.02 seconds.
    if (gun && gun->gunStatus == GunStatus::Shooting) speed *= kShootingSpeedFactor;
    transform()->Translate(Engine::Vector3(moveDir * (speed * Engine::Time::fixedDeltaTime())));

    if (moveDir == Engine::Vector2::zero()) {
        SetRunning(false);
        return;
    }
    SetRunning(true);
    Unit* target = searchScope ? searchScope->GetHpLeastRole() : nullptr;
    // Only without a target does the fighter turn to where it walks.
    if (!target) {
        SetLookDir(moveDir);
    } else if (!isPlayer && std::fabs(target->transform()->position().x - transform()->position().x) < kTooCloseX) {
        RandomMove();
    }
}

} // namespace Scrapfur
