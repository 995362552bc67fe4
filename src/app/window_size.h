#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace Scrapfur {

/// "1920x1080" as (1920, 1080); empty unless both are whole numbers from 320x180 to 7680x4320.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

} // namespace Scrapfur
