/*
 * Stores only experience and claimed awards; the rank itself is worked out from the experience and
 * the table on each request, so the two cannot drift apart. The current and next records are both
 * looked up through that computed level. Experience is clamped at load and again at each write.
 */
#include "data/save/save_military_rank.h"

#include "data/save/id_list.h"
#include "data/save/stored_range.h"
#include "data/tables/constants.h"

#include <algorithm>

namespace Scrapfur {

SaveMilitaryRank::SaveMilitaryRank(const TableSource& source)
    : exp("exp", 0),
      saveMilitaryRankAwardList("saveMilitaryRankAwardList", std::make_shared<std::vector<std::int32_t>>()),
      m_MilitaryRankTableDic(LoadTable(source, "Config/MilitaryRankTable", Table::ParseMilitaryRankTable)) {
    ClampLoaded(exp, 0, Constants::MaxExp);
}

void SaveMilitaryRank::SetExp(int value) { exp.SetValue(std::clamp(value, 0, Constants::MaxExp)); }

int SaveMilitaryRank::MilitaryRankLevel() const {
    // Searching from the top makes the first match the highest. A level without a record is
    // skipped, and level 1 needs neither record nor experience. If levels 2 and 3 needed 100 and
    // 300, 250 would give 2.
    for (int level = Constants::MaxMilitaryRankLevel; level >= 2; --level) {
        const Table::MilitaryRankTable* rank = GetMilitaryRankTable(level);
        if (rank && Exp() >= rank->Exp) return level;
    }
    return 1;
}

const Table::MilitaryRankTable* SaveMilitaryRank::GetCurrentMilitaryRankTable() const {
    return GetMilitaryRankTable(MilitaryRankLevel());
}

const Table::MilitaryRankTable* SaveMilitaryRank::GetNextMilitaryRankTable() const {
    return GetMilitaryRankTable(std::min(MilitaryRankLevel() + 1, Constants::MaxMilitaryRankLevel));
}

const Table::MilitaryRankTable* SaveMilitaryRank::GetMilitaryRankTable(int militaryLevel) const {
    return m_MilitaryRankTableDic.Find(militaryLevel);
}

bool SaveMilitaryRank::TryGetMilitaryRankTable(int militaryLevel, const Table::MilitaryRankTable*& record) const {
    // Overwritten on failure too, so the caller's earlier pointer becomes nullptr.
    record = GetMilitaryRankTable(militaryLevel);
    return record != nullptr;
}

bool SaveMilitaryRank::IsReceivedMilitaryRankAward(int militaryRankLevel) const {
    return Contains(*saveMilitaryRankAwardList.Value(), militaryRankLevel);
}

void SaveMilitaryRank::ReceiveMilitaryRankAward(int rankID) {
    saveMilitaryRankAwardList.Value()->push_back(rankID);
    saveMilitaryRankAwardList.Save();
}

} // namespace Scrapfur
