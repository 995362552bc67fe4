#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"

namespace Scrapfur {

/// How a side of the match looks: the one place that picks team colours, so the health bars,
/// the name tags, the tracers and the flag marks always agree. The normal look is blue against
/// red; the colour-blind look (the player's setting) is blue #0072B2 against orange #E69F00,
/// a pair that stays apart under every common colour-vision deficiency and differs in lightness
/// too, and each side also carries a shape mark, so colour is never the only cue.
struct TeamLook {
    /// Ends the side's picture keys: "UI/blood_" + suffix, "BattleArt/bullet_" + lower case.
    const char* suffix;
    /// The side's colour for tinted marks and labels.
    Engine::Color colour;
    /// The shape mark beside the side's tags ("UIArt/Controls/mark_circle"); nullptr in the
    /// normal look.
    const char* markKey;
    /// The side's tracer picture.
    const char* tracerKey;
};

class TeamPalette {
public:
    /// The look of `side` (Blue or Red; any other side looks like Blue).
    static TeamLook Of(TeamType side, bool colourBlind);
    /// With the player's stored setting.
    static TeamLook Of(TeamType side);
};

} // namespace Scrapfur
