/*
 * Must stay in the namespace of RoleHideConfig, because nlohmann's get<> finds this conversion by
 * argument-dependent lookup.
 */
#include "data/tables/role_hide_config.h"

#include <nlohmann/json.hpp>

namespace Scrapfur::Table {

void from_json(const nlohmann::json& json, RoleHideConfig& config) {
    config.id = json.value("id", 0);
    config.sort = json.value("sort", 0);
    config.hide = json.value("hide", 0);
}

} // namespace Scrapfur::Table
