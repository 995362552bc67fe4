/*
 * Holds what fighters and zombies share: sensing the ground, jumping, jump areas and buffs. Jump
 * relies on the isGround that CheckGround sets, so the sensor has to run first. m_BuffList owns
 * the buffs; UpdateBuff moves them through their states and drops the finished ones.
 */
#include "battle/unit/unit.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

namespace Scrapfur {

namespace {
constexpr const char* kJumpArea = "JumpArea";
constexpr int kJumpAreaChance = 50;
} // namespace

void Unit::CheckGround() {
    Engine::Transform* t = transform();
    const Engine::Vector3 origin = t->position();
    const Engine::Vector3 right = t->right();
    // Both axes are the unit's own, so the rays tilt with it.
    const Engine::Vector2 down = -t->up();
    const Engine::Vector3 starts[] = {origin + right * checkRangeX.x, origin, origin + right * checkRangeX.y};
    isGround = std::any_of(std::begin(starts), std::end(starts), [&](Engine::Vector3 start) {
        return static_cast<bool>(
            Engine::Physics2D::Raycast(start, down, m_CheckGroundDistance, m_CheckGroundLayerMask));
    });
}

bool Unit::Jump() {
    if (IsDeath() || !isGround) return false;
    if (Engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({0, jumpForce});
    return true;
}

void Unit::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!other->gameObject()->CompareTag(kJumpArea)) return;
    // Drawn once on entry and kept while the unit is inside; a zombie skips the draw.
    inJumpArea = unitType == UnitType::Zombie || GetResult(kJumpAreaChance);
}

void Unit::OnTriggerExit2D(Engine::Collider2D* other) {
    if (other->gameObject()->CompareTag(kJumpArea)) inJumpArea = false;
}

void Unit::UpdateBuff() {
    // A new buff enters on its first update; an exited one gets OnExit once and leaves the list.
    std::erase_if(m_BuffList, [](const std::unique_ptr<BaseBuff>& buff) {
        // The buff's methods run while the list is being walked, so they must not call AddBuff:
        // growing the vector would invalidate the walk.
        switch (buff->status) {
        case BuffStatus::None:
            buff->status = BuffStatus::Running;
            buff->OnEnter();
            return false;
        case BuffStatus::Running:
            buff->OnUpdate();
            buff->timer += Engine::Time::deltaTime();
            // With a duration of 1 s and steps of 0.5 s, a buff enters in call 1, updates in calls
            // 2 and 3, and exits in call 4.
            if (buff->type == BuffType::Initiative && buff->timer >= buff->duration) buff->status = BuffStatus::Exit;
            return false;
        case BuffStatus::Exit: buff->OnExit(); return true;
        }
        return false;
    });
}

void Unit::AddBuff(std::unique_ptr<BaseBuff> buff) { m_BuffList.push_back(std::move(buff)); }

void Unit::RemoveAllInitiativeBuff() {
    for (auto& buff : m_BuffList) {
        // Only marks the buff; OnExit and the removal follow in the next UpdateBuff.
        if (buff->type == BuffType::Initiative) buff->status = BuffStatus::Exit;
    }
}

bool Unit::GetResult(int target) { return Engine::Random::Range(0, 101) <= target; }

} // namespace Scrapfur
