/*
 * Keeps the owned guns as one saved list of id and level records, read beside the gun table.
 * Construction binds the stored values, loads the table and repairs what came from the save before
 * a caller can read it. Later calls find a gun through FindOwned, which points into the live list,
 * so an upgrade edits the record in place and must then call Save to store it.
 */
#include "data/save/save_weapon.h"

#include "data/save/stored_range.h"
#include "data/save/today.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "framework/core/emathf.h"

#include <algorithm>
#include <fmt/format.h>

namespace Scrapfur {

using Table::SaveWeaponTable;
using Table::WeaponTable;

namespace {
constexpr int kStartingWeaponID = 1;
} // namespace

SaveWeapon::SaveWeapon(const TableSource& source)
    : currentSelectWeaponID("currentSelectWeaponID", 1),
      goldWeaponID("goldWeaponID", -1),
      lastRefreshGoldWeaponDay("lastRefreshGoldWeaponDay", -1),
      saveWeaponTables("saveWeaponTables",
                       std::make_shared<std::vector<SaveWeaponTable>>(std::vector<SaveWeaponTable>{{1, 0}})),
      m_WeaponTableDic(LoadTable(source, "Config/WeaponTable", Table::ParseWeaponTable)) {
    RepairLoaded();
    // A fresh save already holds {1, 0}, so this adds a gun just when a loaded list lacks gun 1.
    UnlockWeapon(1);
}

void SaveWeapon::RepairLoaded() {
    // With no table at all (its error is logged) every id would look unknown.
    if (!m_WeaponTableDic.All().empty()) {
        if (!GetWeaponTable(CurrentSelectWeaponID())) {
            // The warning reads the bad id from the binding, so it has to come before SetValue
            // replaces it.
            WarnUnknownId(currentSelectWeaponID.BindKey(), CurrentSelectWeaponID(), "Config/WeaponTable",
                          kStartingWeaponID);
            currentSelectWeaponID.SetValue(kStartingWeaponID);
        }
        if (goldWeaponID.Value() != -1 && !GetWeaponTable(goldWeaponID.Value())) {
            WarnUnknownId(goldWeaponID.BindKey(), goldWeaponID.Value(), "Config/WeaponTable", -1);
            goldWeaponID.SetValue(-1);
        }
    }
    // Levels are checked even without a table, since their cap is a constant. A stored -2 becomes
    // 0; the flag gathers the repairs into one Save after the loop.
    bool changed = false;
    for (SaveWeaponTable& weapon : *saveWeaponTables.Value()) {
        const std::int32_t lv =
            ClampLoaded(fmt::format("{} level of gun {}", saveWeaponTables.BindKey(), weapon.weaponID), weapon.lv, 0,
                        Constants::MaxWeaponLevel);
        changed = changed || lv != weapon.lv;
        weapon.lv = lv;
    }
    if (changed) saveWeaponTables.Save();
}

// Points into the vector's storage: the emplace_back in UnlockWeapon may move the records, so the
// result must not be held across an unlock.
SaveWeaponTable* SaveWeapon::FindOwned(int weaponID) const {
    std::vector<SaveWeaponTable>& owned = *saveWeaponTables.Value();
    auto it = std::ranges::find(owned, weaponID, &SaveWeaponTable::weaponID);
    return it == owned.end() ? nullptr : &*it;
}

bool SaveWeapon::UnlockWeapon(int weaponID) {
    if (HasWeapon(weaponID)) return false;
    saveWeaponTables.Value()->emplace_back(weaponID, 0);
    saveWeaponTables.Save();
    return true;
}

SaveWeaponTable* SaveWeapon::FindOwnedToUpgrade(int weaponID) const {
    SaveWeaponTable* weapon = FindOwned(weaponID);
    if (!weapon) Engine::Log::Error(fmt::format("未拥有武器:{},不能进行升级!", weaponID));
    return weapon;
}

void SaveWeapon::UpgradeWeapon(int weaponID, int upLv) {
    SaveWeaponTable* weapon = FindOwnedToUpgrade(weaponID);
    if (!weapon) return;
    // With a cap of 5, level 4 plus 3 gives 5; a negative upLv lowers the level, but not below 0.
    weapon->lv = ClampedSum(weapon->lv, upLv, 0, Constants::MaxWeaponLevel);
    saveWeaponTables.Save();
}

void SaveWeapon::UpgradeWeaponToMax(int weaponID) {
    SaveWeaponTable* weapon = FindOwnedToUpgrade(weaponID);
    if (!weapon) return;
    weapon->lv = Constants::MaxWeaponLevel;
    saveWeaponTables.Save();
}

int SaveWeapon::GoldWeaponID() const {
    // A stored id wins before the day is looked at. Otherwise, with 20000 as the last day used,
    // days 19999 and 20000 give -1 and day 20001 draws again.
    if (goldWeaponID.Value() != -1) return goldWeaponID.Value();
    // Only a later day brings the offer back: a clock set back after the offer was used must not
    // hand out a second gun for the same calendar day.
    if (LastRefreshGoldWeaponDay() >= Today()) return -1;
    std::vector<std::int32_t> candidates = GetAllUnMaxLvWeapon();
    return candidates.empty() ? -1 : VantaFramework::EMathf::GetRandomIndex(candidates);
}

std::vector<std::int32_t> SaveWeapon::GetAllUnMaxLvWeapon() const {
    std::vector<std::int32_t> ids;
    for (const SaveWeaponTable& weapon : *saveWeaponTables.Value()) {
        if (weapon.lv < Constants::MaxWeaponLevel) ids.push_back(weapon.weaponID);
    }
    return ids;
}

SaveWeapon::SelectedWeapon SaveWeapon::GetCurrentSelectWeaponTable() const {
    SelectedWeapon selected{GetWeaponTable(CurrentSelectWeaponID()), std::nullopt};
    // A copy, so a later upgrade does not show in it; a gun in the table but not owned leaves save
    // empty.
    if (const SaveWeaponTable* owned = FindOwned(CurrentSelectWeaponID())) selected.save = *owned;
    return selected;
}

bool SaveWeapon::TryGetWeaponTable(int weaponID, const WeaponTable*& record) const {
    record = GetWeaponTable(weaponID);
    return record != nullptr;
}

const WeaponTable* SaveWeapon::GetWeaponTable(int weaponID) const { return m_WeaponTableDic.Find(weaponID); }

bool SaveWeapon::TryGetSaveWeaponTable(int weaponID, SaveWeaponTable& record) const {
    const SaveWeaponTable* weapon = FindOwned(weaponID);
    // The caller's record keeps its old content when the gun is not owned, unlike in
    // TryGetWeaponTable, which then sets it to nullptr.
    if (weapon) record = *weapon;
    return weapon != nullptr;
}

SaveWeaponTable SaveWeapon::GetSaveWeaponTable(int weaponID) const {
    const SaveWeaponTable* weapon = FindOwned(weaponID);
    return weapon ? *weapon : SaveWeaponTable(weaponID, 0);
}

bool SaveWeapon::HasWeapon(int weaponID) const { return FindOwned(weaponID) != nullptr; }

} // namespace Scrapfur
