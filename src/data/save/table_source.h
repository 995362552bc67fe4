#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Scrapfur {

/// Gives the JSON text of a table asset by its key ("Config/RoleTable"), or nothing when it
/// cannot be had; a source that gives nothing has already logged why.
using TableSource = std::function<std::optional<std::string>(std::string_view key)>;

/// The table as a text asset of the current world's catalogue, loaded at once and released
/// again after the copy. An unknown key gets the catalogue's error line.
std::optional<std::string> LoadTableAsset(std::string_view key);

/// The records of the table `key`; empty when the source has no text for it. Bad records are
/// logged and skipped by `parse`.
template <class Parse>
auto LoadTable(const TableSource& source, std::string_view key, Parse parse) {
    std::optional<std::string> text = source(key);
    if (!text) return decltype(parse(std::string_view(), key)){};
    return parse(*text, key);
}

} // namespace Scrapfur
