#pragma once

#include <cstdint>
#include <string_view>

// The battle's shared vocabulary. Every enumeration is a plain integer with fixed values: tables,
// saves and analytics may carry them as numbers.
namespace Scrapfur {

/// The mode of the current match.
enum class GameModelType : int32_t {
    None = 0, // no match selected (home screen)
    Single = 1,
    Team = 2,
    Blast = 3,
    OuterSpace = 4,
    CaptureFlag = 5,
    Grenades = 6,
    Biochemical = 7,
};

/// How the participants are grouped.
enum class GameTemeType : int32_t { None = 0, PVP_Single = 1, PVP_Team = 2, PVE = 3 };

/// The match state; it only moves forward: Start -> Running -> End.
enum class GameStatue : int32_t { Start = 0, Running = 1, End = 2 };

/// A fighter's side in the bomb mode: Loader plants, Dismantler defends and defuses.
enum class BlastTeamType : int32_t { None = 0, Loader = 1, Dismantler = 2 };

/// None means no team: everyone is an enemy. See AreAllies.
enum class TeamType : int32_t { None = 0, Blue = 1, Red = 2 };

enum class UnitStateType : int32_t { Alive = 0, Death = 1 };

enum class UnitType : int32_t { Role = 0, Zombie = 1 };

/// Item kinds; 1..8 are the pickable ones, in the order of the item picture children.
enum class ItemType : int32_t {
    None = 0,
    Enlarge = 1,
    Shield = 2,
    Cure = 3,
    Rpg = 4,
    Accelerate = 5,
    Grenade = 6,
    Hurt = 7,
    UnlimitedAmmo = 8,
};

enum class GunStatus : int32_t { StandBy = 0, Shooting = 1, Reload = 2 };

/// Kill-streak announcements; 1..5 are the streak lengths, Legendary any longer streak.
enum class VoiceBroadcastType : int32_t {
    None = 0,
    Kill = 1,
    DoubleKill = 2,
    TripleKill = 3,
    QuadraKill = 4,
    PentaKill = 5,
    Legendary = 6,
    Revenge = 7,
};

/// Two units are allies exactly when they share a team other than None.
constexpr bool AreAllies(TeamType a, TeamType b) { return a == b && a != TeamType::None; }

/// Member names ("Blue", "Rpg", "DoubleKill"...): skin names, resource suffixes and log texts
/// use them. A value outside the enumeration gives "?".
std::string_view NameOf(GameModelType value);
std::string_view NameOf(GameTemeType value);
std::string_view NameOf(GameStatue value);
std::string_view NameOf(BlastTeamType value);
std::string_view NameOf(TeamType value);
std::string_view NameOf(UnitStateType value);
std::string_view NameOf(UnitType value);
std::string_view NameOf(ItemType value);
std::string_view NameOf(GunStatus value);
std::string_view NameOf(VoiceBroadcastType value);

} // namespace Scrapfur
