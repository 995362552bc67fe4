/*
 * Combines the saved fighters with the fighter table: ownership and stars come from the save,
 * everything else about a fighter from the table. Construction fixes the slot count, repairs ids
 * and numbers against the loaded table, then guarantees the starting fighter. Owned fighters are
 * found by a linear search that the queries and the upgrade share. Withdrawing a fighter changes
 * only the table, so a fighter can be owned and yet have no table record.
 */
#include "data/save/save_role.h"

#include "data/save/fixed_list.h"
#include "data/save/stored_range.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "framework/core/korvo.h"

#include <algorithm>
#include <fmt/format.h>

namespace Scrapfur {

using Table::QualityType;
using Table::RoleTable;
using Table::SaveRoleTable;
using Table::UnlockType;

namespace {
constexpr int kStartingRoleID = 1;
} // namespace

SaveRole::SaveRole(const TableSource& source)
    : currentSelectRoleID("currentSelectRoleID", 1),
      limitedRoleRemainTime("limitedRoleRemainTime", LimitedRoleSeconds),
      limitedRoleArray("limitedRoleArray", std::make_shared<std::vector<std::int32_t>>(LimitedRoleSlotCount, -1)),
      saveHideRoleTable("saveHideRoleTable", std::make_shared<Table::SaveHideRoleTable>()),
      saveRoleTableList("saveRoleTableList",
                        std::make_shared<std::vector<SaveRoleTable>>(std::vector<SaveRoleTable>{{1, 0}})),
      m_RoleTableDic(LoadTable(source, "Config/RoleTable", Table::ParseRoleTable)) {
    RequireLength(limitedRoleArray, LimitedRoleSlotCount);
    RepairLoaded();
    // The default list already holds fighter 1, so this acts only when a stored list lacks it; it
    // then appends, saves and sends the event.
    UnlockRole(1);
}

void SaveRole::RepairLoaded() {
    ClampLoaded(limitedRoleRemainTime, 0, LimitedRoleSeconds);
    // With no table at all (its error is logged) every id would look unknown.
    const bool checkIds = !m_RoleTableDic.All().empty();
    if (checkIds && !GetRoleTable(CurrentSelectRoleID())) {
        WarnUnknownId(currentSelectRoleID.BindKey(), CurrentSelectRoleID(), "Config/RoleTable", kStartingRoleID);
        currentSelectRoleID.SetValue(kStartingRoleID);
    }
    bool slotsChanged = false;
    std::vector<std::int32_t>& slots = *limitedRoleArray.Value();
    for (size_t i = 0; checkIds && i < slots.size(); ++i) {
        // -1 marks an empty slot and is no table id, so it must pass before the lookup result
        // counts as a fault.
        if (slots[i] == -1 || GetRoleTable(slots[i])) continue;
        WarnUnknownId(fmt::format("{}[{}]", limitedRoleArray.BindKey(), i), slots[i], "Config/RoleTable", -1);
        slots[i] = -1;
        slotsChanged = true;
    }
    if (slotsChanged) limitedRoleArray.Save();
    bool starsChanged = false;
    // Only stars are repaired here. An owned fighter whose id the table lacks stays in the list,
    // so ownership is not lost.
    for (SaveRoleTable& role : *saveRoleTableList.Value()) {
        const std::int32_t star =
            ClampLoaded(fmt::format("{} star of fighter {}", saveRoleTableList.BindKey(), role.id), role.star, 0,
                        Constants::MaxRoleStar);
        starsChanged = starsChanged || star != role.star;
        role.star = star;
    }
    if (starsChanged) saveRoleTableList.Save();
}

// Points into the stored vector, so writes through it change the save once Save is called.
// Appending a fighter may reallocate the vector; do not keep the pointer across UnlockRole.
SaveRoleTable* SaveRole::FindOwned(int roleID) const {
    std::vector<SaveRoleTable>& owned = *saveRoleTableList.Value();
    auto it = std::ranges::find(owned, roleID, &SaveRoleTable::id);
    return it == owned.end() ? nullptr : &*it;
}

void SaveRole::UnlockRole(int roleID) {
    if (HasRole(roleID)) return;
    saveRoleTableList.Value()->emplace_back(roleID, 0);
    // Saved before the event goes out, so receivers find the fighter already owned and stored.
    saveRoleTableList.Save();
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UnLockRole);
}

void SaveRole::UpgradeRole(int roleId, int upLv) {
    SaveRoleTable* role = FindOwned(roleId);
    if (!role) {
        Engine::Log::Error(fmt::format("未拥有角色:{},不能进行升星!", roleId));
        return;
    }
    // With a maximum of 5, star 4 raised by 3 ends at 5; a negative upLv lowers the star, down to
    // 0 at the least.
    role->star = ClampedSum(role->star, upLv, 0, Constants::MaxRoleStar);
    saveRoleTableList.Save();
}

int SaveRole::GetRoleCount() const { return static_cast<int>(saveRoleTableList.Value()->size()); }

bool SaveRole::HasRole(int roleID) const { return FindOwned(roleID) != nullptr; }

bool SaveRole::TryGetSaveRoleTable(int roleID, SaveRoleTable& record) const {
    const SaveRoleTable* role = FindOwned(roleID);
    // When the fighter is not owned, the caller's record keeps its old contents, unlike
    // TryGetRoleTable, which sets its pointer to nullptr.
    if (role) record = *role;
    return role != nullptr;
}

std::optional<SaveRoleTable> SaveRole::GetSaveRoleTable(int roleID) const {
    const SaveRoleTable* role = FindOwned(roleID);
    return role ? std::optional(*role) : std::nullopt;
}

bool SaveRole::IsActiveRole(int roleID) const { return GetRoleTable(roleID) != nullptr; }

bool SaveRole::TryGetRoleTable(int roleID, const RoleTable*& record) const {
    record = GetRoleTable(roleID);
    return record != nullptr;
}

const RoleTable* SaveRole::GetRoleTable(int roleID) const { return m_RoleTableDic.Find(roleID); }

// DeleteRoleTable leaves the selection alone, so this returns nullptr when the selected fighter
// has been withdrawn since loading.
const RoleTable* SaveRole::GetCurrentSelectRoleTable() const { return GetRoleTable(CurrentSelectRoleID()); }

std::vector<const RoleTable*> SaveRole::GetAllRoleTable() const {
    std::vector<const RoleTable*> listed;
    for (const RoleTable* role : m_RoleTableDic.All()) {
        if (role->Unlock == UnlockType::Free || role->Unlock == UnlockType::Diamond ||
            role->Unlock == UnlockType::Hide) {
            listed.push_back(role);
        }
    }
    return listed;
}

void SaveRole::DeleteRoleTable(int roleID) { m_RoleTableDic.Remove(roleID); }

// Fighters of other qualities pass without an ownership test. Withdrawn ones are no longer looked
// at, and an empty table gives true.
bool SaveRole::HasAllNoramlRole() const {
    return std::ranges::all_of(m_RoleTableDic.All(), [this](const RoleTable* role) {
        return role->Quality != QualityType::Normal || HasRole(role->ID);
    });
}

} // namespace Scrapfur
