/*
 * Turns the rank table's JSON text into records by handing ParseRecords a callback that maps each
 * JSON key to its field; the reads all use the default Required presence, so a record lacking one
 * of these keys is logged and skipped whole.
 */
#include "data/tables/military_rank_table.h"

#include "data/tables/table_reader.h"

#include <fmt/format.h>

namespace Scrapfur::Table {

std::string MilitaryRankTable::ToString() const {
    return fmt::format("ID: {}, Exp: {}, Name: {}, Talent: {}, Gold: {}, Diamond: {}, RoleID: {}", ID, Exp, Name,
                       Talent, Gold, Diamond, RoleID);
}

std::vector<MilitaryRankTable> ParseMilitaryRankTable(std::string_view json, std::string_view source) {
    return ParseRecords<MilitaryRankTable>(json, source, [](RecordReader& r, MilitaryRankTable& t) {
        r.Read("ID", t.ID);
        r.Read("Exp", t.Exp);
        r.Read("Name", t.Name);
        r.Read("Talent", t.Talent);
        r.Read("Gold", t.Gold);
        r.Read("Diamond", t.Diamond);
        r.Read("RoleID", t.RoleID);
    });
}

} // namespace Scrapfur::Table
