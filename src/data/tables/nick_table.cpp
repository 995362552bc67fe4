/*
 * Builds nickname records from JSON through ParseRecords, with a callback that reads both fields
 * by key, and formats a record as text.
 */
#include "data/tables/nick_table.h"

#include "data/tables/table_reader.h"

#include <fmt/format.h>

namespace Scrapfur::Table {

std::string NickTable::ToString() const { return fmt::format("ID: {}, CN: {}", ID, CN); }

std::vector<NickTable> ParseNickTable(std::string_view json, std::string_view source) {
    return ParseRecords<NickTable>(json, source, [](RecordReader& r, NickTable& t) {
        r.Read("ID", t.ID);
        r.Read("CN", t.CN);
    });
}

} // namespace Scrapfur::Table
