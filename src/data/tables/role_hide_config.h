#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Scrapfur::Table {

/// One entry of the remote fighter list.
struct RoleHideConfig {
    int32_t id = 0;   // fighter id
    int32_t sort = 0; // carried, not read
    int32_t hide = 0; // 1 = withdraw the fighter
};

/// Absent keys read 0; a value that is not a 32-bit whole number (or an entry that is not an
/// object) throws std::invalid_argument, which fails the whole list.
void from_json(const nlohmann::json& json, RoleHideConfig& config);

} // namespace Scrapfur::Table
