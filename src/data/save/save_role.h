#pragma once

#include "data/save/save_records.h"
#include "data/save/table_dic.h"
#include "data/save/table_source.h"
#include "data/tables/operation_mgr.h"
#include "data/tables/role_table.h"
#include "framework/persistence/bind_class.h"
#include "framework/persistence/bind_value.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scrapfur {

/// The fighters: the ones owned (with their stars), the one taken into battle, the limited offer
/// and the hidden-fighter track, beside the fighter table.
class SaveRole final : public IRoleTableStore {
public:
    static constexpr int LimitedRoleSlotCount = 3;
    /// The limited offer's time at the start: a day less one second.
    static constexpr int LimitedRoleSeconds = 86399;
    /// Collecting gems 0 to ThanosGemCount - 1 makes this hidden fighter obtainable.
    static constexpr int ThanosGemCount = 6;
    static constexpr int ThanosRoleID = 19;

    /// Binds the keys, loads "Config/RoleTable" and makes sure fighter 1 is owned.
    explicit SaveRole(const TableSource& source);
    SaveRole(const SaveRole&) = delete;
    SaveRole& operator=(const SaveRole&) = delete;

    // Owned fighters, in order of unlocking.

    /// Appends the fighter with star 0 and sends UnLockRole; nothing when already owned.
    void UnlockRole(int roleID);
    /// Star + upLv, kept within 0 … Constants::MaxRoleStar. Logs an error when not owned.
    void UpgradeRole(int roleId, int upLv);
    int CurrentSelectRoleID() const { return currentSelectRoleID.Value(); }
    void SetCurrentSelectRoleID(int roleID) { currentSelectRoleID.SetValue(roleID); }
    int GetRoleCount() const;
    bool HasRole(int roleID) const;
    bool TryGetSaveRoleTable(int roleID, Table::SaveRoleTable& record) const;
    std::optional<Table::SaveRoleTable> GetSaveRoleTable(int roleID) const;

    // The fighter table, less the fighters the remote configuration withdrew. Table records
    // stay valid for the run; nullptr means "not in the table".

    bool IsActiveRole(int roleID) const override;
    bool TryGetRoleTable(int roleID, const Table::RoleTable*& record) const;
    const Table::RoleTable* GetRoleTable(int roleID) const;
    const Table::RoleTable* GetCurrentSelectRoleTable() const;
    /// The fighters obtained for free, with diamonds or through the hidden track, in table order.
    std::vector<const Table::RoleTable*> GetAllRoleTable() const;
    /// Withdraws the fighter from the table for the rest of the run; ownership is kept.
    void DeleteRoleTable(int roleID) override;
    /// Every fighter of quality Normal in the table is owned.
    bool HasAllNoramlRole() const;

    // The limited offer: three diamond fighters the player does not own; -1 is an empty slot.

    /// A uniformly drawn diamond fighter of GetAllRoleTable that is neither owned nor in
    /// `filterArr`; -1 when there is none.
    int GetRandomLockRoleID(const std::vector<std::int32_t>& filterArr) const;
    /// Fills the empty slots (each different from the others), saves and returns the three.
    /// A slot without a candidate stays -1 and is drawn again at the next call.
    std::vector<std::int32_t> GetLimitedRoleList();
    /// Draws another fighter for slot `index` (0 to 2), saves and returns it.
    int UpdateLimitedRoleList(int index);
    /// Seconds left of the offer.
    int LimitedRoleRemainTime() const { return limitedRoleRemainTime.Value(); }
    /// Clamped to 0 … the stored value: the time left only goes down.
    void SetLimitedRoleRemainTime(int seconds);

    // The hidden fighters.

    int GetThanosGemCount() const;
    bool HasThanosGem(int gemID) const;
    /// Collects the gem once; with all six collected, fighter 19 becomes obtainable.
    void GetThanosGem(int gemID);
    /// Marks a hidden fighter as found, so it may now be obtained.
    void SetHiddenRoleStatus(int roleID);
    bool CanUnlockHiddenRole(int roleID) const;

private:
    Table::SaveRoleTable* FindOwned(int roleID) const;
    /// Fighter ids the table does not have fall back to their first-run default, and the offer's
    /// time and the stars are clamped to their ranges; each repair is logged and saved.
    void RepairLoaded();

    VantaFramework::BindValue<std::int32_t> currentSelectRoleID;
    VantaFramework::BindValue<std::int32_t> limitedRoleRemainTime;
    VantaFramework::BindClass<std::vector<std::int32_t>> limitedRoleArray;
    VantaFramework::BindClass<Table::SaveHideRoleTable> saveHideRoleTable;
    VantaFramework::BindClass<std::vector<Table::SaveRoleTable>> saveRoleTableList;
    TableDic<Table::RoleTable> m_RoleTableDic;
};

} // namespace Scrapfur
