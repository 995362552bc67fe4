#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

#include <vector>

namespace Engine {
class CircleCollider2D;
}

namespace Scrapfur {

class ArmedUnit;
class Unit;

/// A fighter's sensing area: a circular trigger as wide as the gun's range. It keeps the enemies
/// inside and picks the aiming target.
class SearchScope : public Engine::Component {
public:
    Engine::Ref<ArmedUnit> owner;
    /// Enemy units inside the circle, once per collider; dead ones stay until they leave.
    std::vector<Engine::Ref<Unit>> enemyList;
    std::vector<Engine::Ref<Unit>> retRoles;

    SearchScope();

    /// World units.
    void SetRange(float radius);
    /// The weakest enemy in range that a line from the owner's head reaches without "Ground" in
    /// the way, or, when none does, the weakest blocked one; null when none is in range.
    Unit* GetHpLeastRole();
    /// `roles` becomes the living, not invincible enemies, in list order.
    void GetInRangeEnemy(std::vector<Engine::Ref<Unit>>& roles);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

private:
    Engine::Ref<Engine::CircleCollider2D> m_Circle;
};

} // namespace Scrapfur
