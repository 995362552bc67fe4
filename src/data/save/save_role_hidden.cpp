/*
 * Keeps the collected gems and the obtainable hidden fighters, two lists in one saved record that
 * is written only when AddOnce has added an id.
 */
#include "data/save/save_role.h"

#include "data/save/id_list.h"

namespace Scrapfur {

int SaveRole::GetThanosGemCount() const { return static_cast<int>(saveHideRoleTable.Value()->gemList.size()); }

bool SaveRole::HasThanosGem(int gemID) const { return Contains(saveHideRoleTable.Value()->gemList, gemID); }

void SaveRole::GetThanosGem(int gemID) {
    if (AddOnce(saveHideRoleTable.Value()->gemList, gemID)) saveHideRoleTable.Save();
    // Testing each id, not the count, keeps an id outside 0 to 5 from standing in for a missing
    // gem. The test also runs for a gem already held; SetHiddenRoleStatus ignores repeats.
    for (int gem = 0; gem < ThanosGemCount; ++gem) {
        if (!HasThanosGem(gem)) return;
    }
    SetHiddenRoleStatus(ThanosRoleID);
}

void SaveRole::SetHiddenRoleStatus(int roleID) {
    if (AddOnce(saveHideRoleTable.Value()->canUnlockList, roleID)) saveHideRoleTable.Save();
}

bool SaveRole::CanUnlockHiddenRole(int roleID) const {
    return Contains(saveHideRoleTable.Value()->canUnlockList, roleID);
}

} // namespace Scrapfur
