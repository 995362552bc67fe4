#pragma once

#include "data/save/save_records.h"
#include "data/save/table_dic.h"
#include "data/save/table_source.h"
#include "data/tables/talent_table.h"
#include "framework/persistence/bind_class.h"

#include <cstdint>
#include <vector>

namespace Scrapfur {

/// Talent points and the unlocked talents, beside the talent tree.
class SaveTalent {
public:
    /// Binds the key and loads "Config/TalentTable".
    explicit SaveTalent(const TableSource& source);
    SaveTalent(const SaveTalent&) = delete;
    SaveTalent& operator=(const SaveTalent&) = delete;

    int AllTalent() const { return saveTalentTable.Value()->allTalent; }
    void SetAllTalent(int value);
    int AvailableTalent() const { return saveTalentTable.Value()->availableTalent; }
    void SetAvailableTalent(int value);
    /// Earns `count` points: both totals grow.
    void AddTalent(int count);

    bool HasTalent(int talentID) const;
    /// A root talent, or one of its listed talents is unlocked. False for an unknown talent.
    bool MeetTalentUnlockConditions(int talentID) const;
    /// Conditions met and enough points available.
    bool CanUnlockTalent(int talentID) const;
    /// Unlocks and spends the points, all in one save. Refused (false, nothing changes) for a
    /// talent already unlocked or one CanUnlockTalent denies, so points never go below zero and
    /// are never spent twice; an unknown talent is also logged.
    bool UnlockTalent(int talentID);
    /// The table record; an unknown id logs "不存在天赋ID:" and the id, and gives nullptr.
    const Table::TalentTable* GetTalentTable(int talentID) const;
    /// The unlocked ids, sorted ascending (the live list is sorted too).
    std::vector<std::int32_t> GetSortTalentID();
    /// Gives back every earned point and locks every talent.
    void ResetTalent();

private:
    VantaFramework::BindClass<Table::SaveTalentTable> saveTalentTable;
    TableDic<Table::TalentTable> m_TalentTableDic;
};

} // namespace Scrapfur
