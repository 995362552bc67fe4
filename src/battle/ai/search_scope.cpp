/*
 * Keeps a list of enemies from trigger events and chooses a target from it on request. Entering
 * and leaving only edit enemyList; death and invincibility are tested at each query, so a unit can
 * become targetable without entering again. Target choice works on retRoles, which every
 * GetHpLeastRole call overwrites.
 */
#include "battle/ai/search_scope.h"

#include "battle/core/game_data.h"
#include "battle/unit/armed_unit.h"
#include "battle/weapon/hit_target.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"

#include <algorithm>

namespace Scrapfur {

namespace {
constexpr size_t kCandidateCapacity = 6;
} // namespace

SearchScope::SearchScope() { retRoles.reserve(kCandidateCapacity); }

void SearchScope::Awake() { m_Circle = GetComponent<Engine::CircleCollider2D>(); }

void SearchScope::SetRange(float radius) {
    if (Engine::CircleCollider2D* circle = m_Circle.get()) circle->SetRadius(radius);
}

void SearchScope::OnTriggerEnter2D(Engine::Collider2D* other) {
    Unit* unit = UnitOf(other);
    ArmedUnit* self = owner.get();
    if (!unit || !self) return;
    // In PVP_Single the owner's team plays no part: a unit counts as an enemy when it has no team.
    const bool enemy = GameData::gameTemeType == GameTemeType::PVP_Single ? unit->teamType == TeamType::None
                                                                          : unit->teamType != self->teamType;
    if (enemy) enemyList.emplace_back(unit);
}

void SearchScope::OnTriggerExit2D(Engine::Collider2D* other) {
    Unit* unit = UnitOf(other);
    if (!unit) return;
    // Removes one entry per exit, matching the one added per collider: a unit with two colliders
    // inside stays listed until both have left.
    auto it = std::find_if(enemyList.begin(), enemyList.end(),
                           [&](const Engine::Ref<Unit>& listed) { return listed.address() == unit; });
    if (it != enemyList.end()) enemyList.erase(it);
}

void SearchScope::GetInRangeEnemy(std::vector<Engine::Ref<Unit>>& roles) {
    roles.clear();
    for (const auto& ref : enemyList) {
        Unit* unit = ref.get();
        // Dropping empty references here lets GetHpLeastRole dereference its entries without
        // checking them.
        if (unit && !unit->IsDeath() && !unit->isInvincible) roles.push_back(ref);
    }
}

Unit* SearchScope::GetHpLeastRole() {
    GetInRangeEnemy(retRoles);
    if (retRoles.empty()) return nullptr;
    // The weakest in plain view, else the weakest of all (the first in list order among equals):
    // look along the lines in order of health and stop at the first clear one. A lone enemy is
    // the target whether it is in view or not.
    for (size_t i = 1; i < retRoles.size(); ++i) {
        // Insertion sort with a strict comparison, so equals never swap: health 50, 20, 20 becomes
        // the first 20, the second 20, then 50.
        for (size_t j = i; j > 0 && retRoles[j]->hp < retRoles[j - 1]->hp; --j) std::swap(retRoles[j], retRoles[j - 1]);
    }
    ArmedUnit* self = owner.get();
    Engine::Transform* eye = self ? self->head.get() : nullptr;
    if (retRoles.size() == 1 || !eye) return retRoles.front().get();
    const int ground = Engine::LayerMask::GetMask({"Ground"});
    for (const auto& ref : retRoles) {
        Engine::Transform* aim = ref->centerPoint.get();
        const Engine::Vector3 target = aim ? aim->position() : ref->transform()->position();
        // A hit means ground lies between head and target, so the first miss is the weakest
        // visible enemy.
        if (!Engine::Physics2D::Linecast(eye->position(), target, ground)) return ref.get();
    }
    return retRoles.front().get();
}

} // namespace Scrapfur
