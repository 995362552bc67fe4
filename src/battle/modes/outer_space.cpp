/*
 * Gives each fighter in roleList lighter gravity, a weaker jump and a fixed gun recoil.
 */
#include "battle/match/game_manager.h"

#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/physics/rigidbody2d.h"

namespace Scrapfur {

namespace {

constexpr float kMoonGravityScale = 0.6f;
constexpr float kMoonJumpFactor = 0.6f;
constexpr float kMoonRecoilForce = 0.45f;

} // namespace

void GameManager::InitOuterSpace() {
    for (const auto& r : roleList) {
        Role* role = r.get();
        if (!role) continue;
        if (Engine::Rigidbody2D* body = role->rigid.get()) body->SetGravityScale(kMoonGravityScale);
        // Scales the jump force set by Role::InitAttribute, so it must run once, after Role::Init:
        // a second run would leave 0.36 of it.
        role->jumpForce *= kMoonJumpFactor;
        if (Gun* gun = role->gun.get()) gun->recoilForce = kMoonRecoilForce;
    }
}

} // namespace Scrapfur
