#pragma once

#include "data/save/table_dic.h"
#include "data/save/table_source.h"
#include "data/tables/military_rank_table.h"
#include "framework/persistence/bind_class.h"
#include "framework/persistence/bind_value.h"

#include <cstdint>
#include <vector>

namespace Scrapfur {

/// Rank experience, the rank it earns and the claimed rank awards.
class SaveMilitaryRank {
public:
    /// Binds the keys and loads "Config/MilitaryRankTable".
    explicit SaveMilitaryRank(const TableSource& source);
    SaveMilitaryRank(const SaveMilitaryRank&) = delete;
    SaveMilitaryRank& operator=(const SaveMilitaryRank&) = delete;

    int Exp() const { return exp.Value(); }
    /// Clamped to 0 … Constants::MaxExp.
    void SetExp(int value);
    /// The highest level from 15 down to 2 whose Exp has been reached; otherwise 1.
    int MilitaryRankLevel() const;

    /// Table records; nullptr when the level is not in the table.
    const Table::MilitaryRankTable* GetCurrentMilitaryRankTable() const;
    /// The next level's record, or the top level's when already there.
    const Table::MilitaryRankTable* GetNextMilitaryRankTable() const;
    const Table::MilitaryRankTable* GetMilitaryRankTable(int militaryLevel) const;
    bool TryGetMilitaryRankTable(int militaryLevel, const Table::MilitaryRankTable*& record) const;

    bool IsReceivedMilitaryRankAward(int militaryRankLevel) const;
    /// Appends without a duplicate check; callers test IsReceivedMilitaryRankAward first.
    void ReceiveMilitaryRankAward(int rankID);

private:
    VantaFramework::BindValue<std::int32_t> exp;
    VantaFramework::BindClass<std::vector<std::int32_t>> saveMilitaryRankAwardList;
    TableDic<Table::MilitaryRankTable> m_MilitaryRankTableDic;
};

} // namespace Scrapfur
