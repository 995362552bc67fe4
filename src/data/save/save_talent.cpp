/*
 * Holds talent points and unlocked ids in one saved record and checks them against the talent
 * table. An unlock is meant to run in two steps: CanUnlockTalent tests the conditions and the
 * price, then UnlockTalent adds the id and takes the points without testing again. ResetTalent
 * undoes all unlocks at once. Each method that changes points edits the record in place and saves
 * it afterwards.
 */
#include "data/save/save_talent.h"

#include "data/save/id_list.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Scrapfur {

SaveTalent::SaveTalent(const TableSource& source)
    : saveTalentTable("saveTalentTable", std::make_shared<Table::SaveTalentTable>()),
      m_TalentTableDic(LoadTable(source, "Config/TalentTable", Table::ParseTalentTable)) {}

void SaveTalent::SetAllTalent(int value) {
    saveTalentTable.Value()->allTalent = value;
    saveTalentTable.Save();
}

void SaveTalent::SetAvailableTalent(int value) {
    saveTalentTable.Value()->availableTalent = value;
    saveTalentTable.Save();
}

// Raising both totals together keeps the spent points, their difference, unchanged. From 10 earned
// and 3 available, adding 2 gives 12 and 5.
void SaveTalent::AddTalent(int count) {
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    talent.allTalent += count;
    talent.availableTalent += count;
    saveTalentTable.Save();
}

bool SaveTalent::HasTalent(int talentID) const { return Contains(saveTalentTable.Value()->unLockTalentNode, talentID); }

bool SaveTalent::MeetTalentUnlockConditions(int talentID) const {
    const Table::TalentTable* talent = GetTalentTable(talentID);
    if (!talent) return false;
    const std::vector<std::int32_t> conditions = talent->UnlockConditionIds();
    // One unlocked condition is enough: with 3 and 4 listed, owning 3 will do. The empty case
    // needs its own test because any_of is false for an empty list.
    return conditions.empty() || std::ranges::any_of(conditions, [this](std::int32_t id) { return HasTalent(id); });
}

bool SaveTalent::CanUnlockTalent(int talentID) const {
    // The order matters: an unknown talent fails the first test, so the record is not dereferenced
    // when it is nullptr.
    return MeetTalentUnlockConditions(talentID) && AvailableTalent() >= GetTalentTable(talentID)->NeedTalentPoint;
}

void SaveTalent::UnlockTalent(int talentID) {
    const Table::TalentTable* table = GetTalentTable(talentID);
    if (!table) return;
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    talent.unLockTalentNode.push_back(talentID);
    // The id and the price go into the same Save, so neither is stored without the other.
    talent.availableTalent -= table->NeedTalentPoint;
    saveTalentTable.Save();
}

const Table::TalentTable* SaveTalent::GetTalentTable(int talentID) const {
    const Table::TalentTable* talent = m_TalentTableDic.Find(talentID);
    if (!talent) Engine::Log::Error("不存在天赋ID:" + std::to_string(talentID));
    return talent;
}

std::vector<std::int32_t> SaveTalent::GetSortTalentID() {
    std::vector<std::int32_t>& unlocked = saveTalentTable.Value()->unLockTalentNode;
    // Sorting does not affect HasTalent, which searches the whole list. There is no Save here.
    std::ranges::sort(unlocked);
    return unlocked;
}

void SaveTalent::ResetTalent() {
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    // The refund comes from the earned total, not from table prices. With 10 earned and 3
    // available, 10 are available again.
    talent.availableTalent = talent.allTalent;
    talent.unLockTalentNode.clear();
    saveTalentTable.Save();
}

} // namespace Scrapfur
