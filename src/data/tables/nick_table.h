#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scrapfur::Table {

/// One opponent nickname.
struct NickTable {
    int32_t ID = 0;
    std::string CN;

    std::string ToString() const;
};

/// The nickname table from its JSON text; `source` names the text in log lines.
std::vector<NickTable> ParseNickTable(std::string_view json, std::string_view source);

} // namespace Scrapfur::Table
