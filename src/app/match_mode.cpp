/*
 * Finds a match mode by comparing the text with NameOf for each listed mode; the comparison is
 * exact, so "team" does not give Team, and a mode missing from the list cannot be chosen.
 */
#include "app/match_mode.h"

#include <array>

namespace Scrapfur {

std::optional<GameModelType> ParseMatchMode(const std::string& name) {
    static constexpr std::array modes = {GameModelType::Single,     GameModelType::Team,        GameModelType::Blast,
                                         GameModelType::OuterSpace, GameModelType::CaptureFlag, GameModelType::Grenades,
                                         GameModelType::Biochemical};
    for (GameModelType mode : modes)
        if (NameOf(mode) == name) return mode;
    return std::nullopt;
}

} // namespace Scrapfur
