#pragma once

#include "battle/core/battle_enums.h"

#include <optional>
#include <string>

namespace Scrapfur {

/// The mode a command line names ("Team"); empty for any other text.
std::optional<GameModelType> ParseMatchMode(const std::string& name);

/// What to tell the user when the name is not a mode.
inline constexpr const char* kMatchModeChoices = "Single, Team, Blast, OuterSpace, CaptureFlag, Grenades, Biochemical";

} // namespace Scrapfur
