#include "data/tables/role_hide_config.h"

#include "engine/core/json_number.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Scrapfur::Table {
namespace {

/// `json[key]` as a 32-bit whole number, 0 when absent. Anything else (1e20, 2.5, "3") throws:
/// nlohmann's own conversion of 1e20 to an int is undefined.
int32_t WholeField(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end()) return 0;
    if (auto value = Engine::JsonNumber::Whole<int32_t>(*it)) return *value;
    std::string shown = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    throw std::invalid_argument(std::string("an entry's \"") + key + "\" is " + shown + ", not a 32-bit whole number");
}

} // namespace

void from_json(const nlohmann::json& json, RoleHideConfig& config) {
    if (!json.is_object()) throw std::invalid_argument("an entry is not an object");
    config.id = WholeField(json, "id");
    config.sort = WholeField(json, "sort");
    config.hide = WholeField(json, "hide");
}

} // namespace Scrapfur::Table
