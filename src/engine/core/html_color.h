#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>

namespace Engine {

/// An HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, any case) or one of
/// the common colour names ("red", "cyan", "lightblue", "grey"...). Nothing when it is not one.
std::optional<Color> ParseHtmlColor(std::string_view html);

} // namespace Engine
