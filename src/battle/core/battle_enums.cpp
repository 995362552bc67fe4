/*
 * Turns values of the battle enumerations into their member names for resource names and logs.
 * Each NameOf overload holds its own constant table and hands it to Pick with the value as a plain
 * integer. The tables are positional: the enumerations count up from 0 without gaps, so a name's
 * place must equal its member's number. The returned views point at string literals and stay valid
 * for the whole run.
 */
#include "battle/core/battle_enums.h"

#include <array>

namespace Scrapfur {

namespace {

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int32_t value) {
    // Valid indexes run from 0 to N - 1: with the three team names, 2 gives "Red" while 3 and -1
    // give "?".
    if (value < 0 || static_cast<size_t>(value) >= N) return "?";
    return names[static_cast<size_t>(value)];
}

} // namespace

std::string_view NameOf(GameModelType value) {
    // The size is written out, so a surplus name fails to compile, but a missing one leaves an
    // empty view at the end instead of "?".
    static constexpr std::array<std::string_view, 8> names = {"None",       "Single",      "Team",     "Blast",
                                                              "OuterSpace", "CaptureFlag", "Grenades", "Biochemical"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(GameTemeType value) {
    static constexpr std::array<std::string_view, 4> names = {"None", "PVP_Single", "PVP_Team", "PVE"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(GameStatue value) {
    // There is no None here: 0 is already a real state, "Start".
    static constexpr std::array<std::string_view, 3> names = {"Start", "Running", "End"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(BlastTeamType value) {
    static constexpr std::array<std::string_view, 3> names = {"None", "Loader", "Dismantler"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(TeamType value) {
    static constexpr std::array<std::string_view, 3> names = {"None", "Blue", "Red"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(UnitStateType value) {
    static constexpr std::array<std::string_view, 2> names = {"Alive", "Death"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(UnitType value) {
    static constexpr std::array<std::string_view, 2> names = {"Role", "Zombie"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(ItemType value) {
    static constexpr std::array<std::string_view, 9> names = {"None",       "Enlarge", "Shield", "Cure",         "Rpg",
                                                              "Accelerate", "Grenade", "Hurt",   "UnlimitedAmmo"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(GunStatus value) {
    static constexpr std::array<std::string_view, 3> names = {"StandBy", "Shooting", "Reload"};
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(VoiceBroadcastType value) {
    // Places 1 to 5 match the streak length, so a streak of 3 reads "TripleKill".
    static constexpr std::array<std::string_view, 8> names = {"None",       "Kill",      "DoubleKill", "TripleKill",
                                                              "QuadraKill", "PentaKill", "Legendary",  "Revenge"};
    return Pick(names, static_cast<int32_t>(value));
}

} // namespace Scrapfur
