#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// The side a flag belongs to (tag "Flag"), or the side a flag area scores for (tag "FlagPos").
class FlagTag : public Engine::Component {
public:
    TeamType teamType = TeamType::None;
};

} // namespace Scrapfur
