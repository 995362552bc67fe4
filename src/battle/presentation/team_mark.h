#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A side's shape mark over a team-coloured thing in the world (a flag): drawn only in the
/// colour-blind look, checked whenever the thing appears, so the setting applies to the next
/// flag shown.
class TeamMark : public Engine::Component {
public:
    TeamType side = TeamType::Blue;

    void OnEnable() override;
};

} // namespace Scrapfur
