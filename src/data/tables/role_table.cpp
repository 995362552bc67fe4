/*
 * Supplies the fighter record's field list to the shared table parser, which runs it once per
 * array element and does the type checks, skipping and logging. ToString prints one record on a
 * line, with its enums by name.
 */
#include "data/tables/role_table.h"

#include "data/tables/table_reader.h"

#include <fmt/format.h>

namespace Scrapfur::Table {

std::string RoleTable::ToString() const {
    return fmt::format("ID: {}, Name: {}, Hp: {}, Price: {}, Res: {}, IsValid: {}, Unlock: {}, Quality: {}", ID, Name,
                       Hp, Price, Res, IsValid, NameOf(Unlock), NameOf(Quality));
}

std::vector<RoleTable> ParseRoleTable(std::string_view json, std::string_view source) {
    return ParseRecords<RoleTable>(json, source, [](RecordReader& r, RoleTable& t) {
        r.Read("ID", t.ID);
        r.Read("Name", t.Name);
        r.Read("Hp", t.Hp);
        r.Read("Price", t.Price);
        r.Read("Res", t.Res);
        r.Read("IsValid", t.IsValid, RecordReader::Presence::Optional);
        // The last argument is the highest number accepted: 4 passes, 5 faults the record. An
        // enumerator added after Hide needs this bound moved.
        r.Read("Unlock", t.Unlock, UnlockType::Hide);
        r.Read("Quality", t.Quality, QualityType::Legend);
    });
}

} // namespace Scrapfur::Table
