#pragma once

#include "battle/core/battle_enums.h"
#include "battle/unit/base_buff.h"
#include "battle/unit/i_hurt.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <memory>
#include <vector>

namespace Engine {
class Rigidbody2D;
class Transform;
} // namespace Engine

namespace Scrapfur {

class SearchScope;

/// The base of fighters and zombies: team, life state, health, movement, the ground sensor, the
/// jump rule and the jump-area flag the bots use.
class Unit : public Engine::Component, public IHurt {
public:
    UnitStateType unitStateType = UnitStateType::Alive;
    UnitType unitType = UnitType::Role;
    TeamType teamType = TeamType::None;
    /// The point enemies aim at.
    Engine::Ref<Engine::Transform> centerPoint;
    Engine::Ref<SearchScope> searchScope;
    /// Where the health bar is attached.
    Engine::Ref<Engine::Transform> trsHpItemRoot;
    Engine::Ref<Engine::Rigidbody2D> rigid;
    /// Offsets of the two outer ground rays along the unit's right direction (x left, y right).
    Engine::Vector2 checkRangeX;
    /// Length of the ground rays, world units.
    float m_CheckGroundDistance = 0.1f;
    int m_CheckGroundLayerMask = 0;
    float hp = 0;
    float maxHp = 0;
    /// Units per second.
    float moveSpeed = 0;
    /// The upward speed a jump gives, units per second.
    float jumpForce = 0;
    bool inJumpArea = false;
    bool isGround = false;
    /// The bots' jump logic may jump now.
    bool canJump = false;
    bool isInvincible = false;
    /// Zero, (1, 0) or (-1, 0).
    Engine::Vector2 moveDir;
    std::vector<std::unique_ptr<BaseBuff>> m_BuffList;

    virtual void Dispose() = 0;
    void GetDamage(float value, Unit* kill, Engine::Vector3 hitPoint) override = 0;
    /// Three rays straight down (left edge, centre, right edge); any hit means on the ground.
    virtual void CheckGround();
    /// Only alive and on the ground; replaces the whole velocity with (0, jumpForce).
    virtual bool Jump();
    /// Jump areas: a zombie always takes one, anyone else with a 50 % draw.
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

    void UpdateBuff();
    void AddBuff(std::unique_ptr<BaseBuff> buff);
    void RemoveAllInitiativeBuff();
    /// True when a uniform whole number from 0 to 100 (both included) is at most `target`.
    static bool GetResult(int target);

    bool IsDeath() const { return unitStateType == UnitStateType::Death; }
};

} // namespace Scrapfur
