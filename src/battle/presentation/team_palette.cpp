/*
 * Picks one of four constant looks from two questions: is the side Red, and is the colour-blind
 * look wanted.
 */
#include "battle/presentation/team_palette.h"

#include "data/settings/player_options.h"

namespace Scrapfur {

namespace {

// Turns channels of 0 to 255 into fractions at full opacity: 0x72 is 114, and 114 / 255 gives
// about 0.447.
constexpr Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

constexpr TeamLook kBlue{"Blue", Rgb(0x3f, 0x8f, 0xe8), nullptr, "BattleArt/bullet_blue"};
constexpr TeamLook kRed{"Red", Rgb(0xe8, 0x50, 0x4a), nullptr, "BattleArt/bullet_red"};
constexpr TeamLook kSafeBlue{"SafeBlue", Rgb(0x00, 0x72, 0xb2), "UIArt/Controls/mark_circle",
                             "BattleArt/bullet_safe_blue"};
constexpr TeamLook kSafeOrange{"SafeOrange", Rgb(0xe6, 0x9f, 0x00), "UIArt/Controls/mark_triangle",
                               "BattleArt/bullet_safe_orange"};

} // namespace

TeamLook TeamPalette::Of(TeamType side, bool colourBlind) {
    const bool red = side == TeamType::Red;
    if (colourBlind) return red ? kSafeOrange : kSafeBlue;
    return red ? kRed : kBlue;
}

// Reads the setting on each call, so a change shows at the next lookup.
TeamLook TeamPalette::Of(TeamType side) { return Of(side, PlayerOptions::colourBlindTeams()); }

} // namespace Scrapfur
