#pragma once

#include "data/save/save_records.h"
#include "data/save/table_dic.h"
#include "data/save/table_source.h"
#include "data/tables/weapon_table.h"
#include "framework/persistence/bind_class.h"
#include "framework/persistence/bind_value.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scrapfur {

/// The guns: the ones owned (with their levels), the one taken into battle and the daily
/// gold-gun offer, beside the gun table.
class SaveWeapon {
public:
    /// The table record and the owned record of one gun; either may be missing.
    struct SelectedWeapon {
        const Table::WeaponTable* table = nullptr;
        std::optional<Table::SaveWeaponTable> save;
    };

    /// Binds the keys, loads "Config/WeaponTable" and makes sure gun 1 is owned.
    explicit SaveWeapon(const TableSource& source);
    SaveWeapon(const SaveWeapon&) = delete;
    SaveWeapon& operator=(const SaveWeapon&) = delete;

    /// Appends the gun at level 0; false when already owned.
    bool UnlockWeapon(int weaponID);
    /// Level + upLv, kept within 0 … Constants::MaxWeaponLevel. Logs an error when not owned.
    void UpgradeWeapon(int weaponID, int upLv);
    /// Level 5. Logs an error when not owned.
    void UpgradeWeaponToMax(int weaponID);

    int CurrentSelectWeaponID() const { return currentSelectWeaponID.Value(); }
    void SetCurrentSelectWeaponID(int weaponID) { currentSelectWeaponID.SetValue(weaponID); }
    /// The gun of the gold-gun offer: the stored id when it is not -1; else -1 when the offer was
    /// used today or on a day the clock has not reached again (set back); else a gun drawn from GetAllUnMaxLvWeapon at
    /// each reading (not stored; -1 when there is none).
    int GoldWeaponID() const;
    void SetGoldWeaponID(int weaponID) { goldWeaponID.SetValue(weaponID); }
    /// The Today() on which the offer was last used. The offer stores Today() here.
    int LastRefreshGoldWeaponDay() const { return lastRefreshGoldWeaponDay.Value(); }
    void SetLastRefreshGoldWeaponDay(int day) { lastRefreshGoldWeaponDay.SetValue(day); }

    /// Owned guns below level 5, in ownership order.
    std::vector<std::int32_t> GetAllUnMaxLvWeapon() const;
    SelectedWeapon GetCurrentSelectWeaponTable() const;

    // The gun table; records stay valid for the run, nullptr means "not in the table".

    bool TryGetWeaponTable(int weaponID, const Table::WeaponTable*& record) const;
    const Table::WeaponTable* GetWeaponTable(int weaponID) const;
    /// Every gun, in table order.
    const std::vector<const Table::WeaponTable*>& GetAllWeaponTable() const { return m_WeaponTableDic.All(); }

    bool TryGetSaveWeaponTable(int weaponID, Table::SaveWeaponTable& record) const;
    /// The owned record, or an unsaved {weaponID, 0} for display when the gun is not owned.
    Table::SaveWeaponTable GetSaveWeaponTable(int weaponID) const;
    bool HasWeapon(int weaponID) const;

private:
    Table::SaveWeaponTable* FindOwned(int weaponID) const;
    /// Gun ids the table does not have fall back to their first-run default and levels are
    /// clamped to 0 … 5; each repair is logged and saved.
    void RepairLoaded();
    /// The owned record; nullptr, with the error line of an upgrade, when not owned.
    Table::SaveWeaponTable* FindOwnedToUpgrade(int weaponID) const;

    VantaFramework::BindValue<std::int32_t> currentSelectWeaponID;
    VantaFramework::BindValue<std::int32_t> goldWeaponID;
    VantaFramework::BindValue<std::int32_t> lastRefreshGoldWeaponDay;
    VantaFramework::BindClass<std::vector<Table::SaveWeaponTable>> saveWeaponTables;
    TableDic<Table::WeaponTable> m_WeaponTableDic;
};

} // namespace Scrapfur
