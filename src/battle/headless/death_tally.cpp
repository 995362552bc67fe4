/*
 * Counts deaths by comparing each fighter's state with the one stored at the previous sample, so a
 * death counts once, however many frames the fighter stays dead.
 */
#include "battle/headless/death_tally.h"

#include "battle/match/game_manager.h"
#include "battle/role/role.h"

namespace Scrapfur {

void DeathTally::Sample(const GameManager& gm) {
    for (const auto& slot : gm.roleList) {
        const Role* role = slot.get();
        if (!role) continue;
        // A new entry starts as alive, so a fighter already dead when first seen counts as one
        // death.
        Entry& e = m_Entries[role];
        if (role->IsDeath() && !e.dead) ++e.deaths;
        e.dead = role->IsDeath();
    }
}

int DeathTally::Deaths(const Role* role) const {
    auto it = m_Entries.find(role);
    return it == m_Entries.end() ? 0 : it->second.deaths;
}

} // namespace Scrapfur
