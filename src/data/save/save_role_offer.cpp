/*
 * Draws the fighters of the limited offer and keeps its slots and remaining time. Both slot
 * methods draw through GetRandomLockRoleID with the live slot list as the filter, which is what
 * keeps the slots different. Slots are saved after each draw.
 */
#include "data/save/save_role.h"

#include "data/save/id_list.h"
#include "engine/core/log.h"
#include "framework/core/emathf.h"

#include <algorithm>
#include <fmt/format.h>

namespace Scrapfur {

int SaveRole::GetRandomLockRoleID(const std::vector<std::int32_t>& filterArr) const {
    std::vector<int> candidates;
    for (const Table::RoleTable* role : GetAllRoleTable()) {
        if (role->Unlock == Table::UnlockType::Diamond && !HasRole(role->ID) && !Contains(filterArr, role->ID)) {
            candidates.push_back(role->ID);
        }
    }
    return candidates.empty() ? -1 : VantaFramework::EMathf::GetRandomIndex(candidates);
}

std::vector<std::int32_t> SaveRole::GetLimitedRoleList() {
    std::vector<std::int32_t>& slots = *limitedRoleArray.Value();
    for (std::int32_t& slot : slots) {
        // Slots filled earlier in the loop already count as taken. From -1, 7, -1, the first draw
        // avoids 7 and the last avoids 7 and the first pick.
        if (slot == -1) slot = GetRandomLockRoleID(slots);
    }
    limitedRoleArray.Save();
    return slots;
}

int SaveRole::UpdateLimitedRoleList(int index) {
    if (index < 0 || index >= LimitedRoleSlotCount) {
        Engine::Log::Error(fmt::format("Limited offer slot {} does not exist (slots run from 0 to {})", index,
                                       LimitedRoleSlotCount - 1));
        return -1;
    }
    std::vector<std::int32_t>& slots = *limitedRoleArray.Value();
    // The old fighter is still in the list during the draw, so it cannot come straight back. If no
    // other candidate is left, the slot becomes -1.
    slots[static_cast<size_t>(index)] = GetRandomLockRoleID(slots);
    limitedRoleArray.Save();
    return slots[static_cast<size_t>(index)];
}

void SaveRole::SetLimitedRoleRemainTime(int seconds) {
    // With 500 seconds stored, 600 stays 500 and -3 becomes 0.
    limitedRoleRemainTime.SetValue(std::clamp(seconds, 0, limitedRoleRemainTime.Value()));
}

} // namespace Scrapfur
