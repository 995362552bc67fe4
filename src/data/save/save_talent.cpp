/*
 * Manages talent points and unlocked talents held in a single saved record, checked against the
 * talent table. Earning raises the total and the unspent points together, unlocking lowers only
 * the unspent ones, and a reset restores them from the total. The total therefore has to survive
 * spending unchanged. Changes are made in place and then saved as one record.
 */
#include "data/save/save_talent.h"

#include "data/save/id_list.h"
#include "data/save/stored_range.h"
#include "engine/core/log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Scrapfur {

SaveTalent::SaveTalent(const TableSource& source)
    : saveTalentTable("saveTalentTable", std::make_shared<Table::SaveTalentTable>()),
      m_TalentTableDic(LoadTable(source, "Config/TalentTable", Table::ParseTalentTable)) {
    // Points are earned, never owed, and the unspent ones are part of the earned ones.
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    const std::string key = saveTalentTable.BindKey();
    const std::int32_t all =
        ClampLoaded(key + " allTalent", talent.allTalent, 0, std::numeric_limits<std::int32_t>::max());
    // The upper limit is the total just clamped, not the stored one: 5 earned with 9 unspent
    // becomes 5 and 5, and -3 with 2 becomes 0 and 0.
    const std::int32_t available = ClampLoaded(key + " availableTalent", talent.availableTalent, 0, all);
    if (all == talent.allTalent && available == talent.availableTalent) return;
    talent.allTalent = all;
    talent.availableTalent = available;
    saveTalentTable.Save();
}

// Written as given, with no clamping and no change to the unspent points; the caller keeps the two
// consistent.
void SaveTalent::SetAllTalent(int value) {
    saveTalentTable.Value()->allTalent = value;
    saveTalentTable.Save();
}

void SaveTalent::SetAvailableTalent(int value) {
    saveTalentTable.Value()->availableTalent = value;
    saveTalentTable.Save();
}

void SaveTalent::AddTalent(int count) {
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    talent.allTalent = ClampedSum(talent.allTalent, count);
    talent.availableTalent = ClampedSum(talent.availableTalent, count);
    saveTalentTable.Save();
}

bool SaveTalent::HasTalent(int talentID) const { return Contains(saveTalentTable.Value()->unLockTalentNode, talentID); }

bool SaveTalent::MeetTalentUnlockConditions(int talentID) const {
    const Table::TalentTable* talent = GetTalentTable(talentID);
    if (!talent) return false;
    const std::vector<std::int32_t> conditions = talent->UnlockConditionIds();
    // One unlocked predecessor is enough, not all of them. A talent without conditions can be
    // unlocked from the start.
    return conditions.empty() || std::ranges::any_of(conditions, [this](std::int32_t id) { return HasTalent(id); });
}

bool SaveTalent::CanUnlockTalent(int talentID) const {
    // The order matters: the first test is false for an unknown id, so the lookup on the right is
    // dereferenced only when a record exists.
    return MeetTalentUnlockConditions(talentID) && AvailableTalent() >= GetTalentTable(talentID)->NeedTalentPoint;
}

bool SaveTalent::UnlockTalent(int talentID) {
    const Table::TalentTable* table = GetTalentTable(talentID);
    if (!table || HasTalent(talentID) || !CanUnlockTalent(talentID)) return false;
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    talent.unLockTalentNode.push_back(talentID);
    // The cost is widened to 64 bits before it is negated, so the negation cannot overflow. With 5
    // points and a cost of 2, 3 remain.
    talent.availableTalent = ClampedSum(talent.availableTalent, -std::int64_t{table->NeedTalentPoint});
    saveTalentTable.Save();
    return true;
}

const Table::TalentTable* SaveTalent::GetTalentTable(int talentID) const {
    const Table::TalentTable* talent = m_TalentTableDic.Find(talentID);
    if (!talent) Engine::Log::Error("不存在天赋ID:" + std::to_string(talentID));
    return talent;
}

// Sorts the stored list itself and returns a copy. Nothing is saved here, so the new order reaches
// the store with the next save of the record.
std::vector<std::int32_t> SaveTalent::GetSortTalentID() {
    std::vector<std::int32_t>& unlocked = saveTalentTable.Value()->unLockTalentNode;
    std::ranges::sort(unlocked);
    return unlocked;
}

void SaveTalent::ResetTalent() {
    Table::SaveTalentTable& talent = *saveTalentTable.Value();
    // The refund comes from the total, not from adding up costs: 10 earned with 3 unspent goes
    // back to 10, whatever the table now charges.
    talent.availableTalent = talent.allTalent;
    talent.unLockTalentNode.clear();
    saveTalentTable.Save();
}

} // namespace Scrapfur
