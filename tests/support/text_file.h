#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The whole file as text; empty (and a test failure) when it cannot be read.
std::string ReadTextFile(const std::string& path);

/// Path of a shipped table: "RoleTable" -> <source>/assets/Config/RoleTable.json.
std::string ShippedConfigPath(std::string_view table);

} // namespace Testing
