#pragma once

#include "battle/role/role.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/object/game_object.h"

#include <string>

/// The head picture of the animal a fighter is drawn as in the arena, read off the skeleton its
/// body plays ("Role_<Res>"), not off its record: what a board's head must match.
inline std::string DrawnHead(const Scrapfur::Role& role) {
    const std::string prefix = "Role_";
    auto* look = role.skin ? role.skin->gameObject()->GetComponent<Engine::SkeletonAnimation>() : nullptr;
    if (!look || !look->skeletonData() || !look->skeletonData()->name.starts_with(prefix)) return "(no skeleton)";
    return "RoleHeadIcon/" + look->skeletonData()->name.substr(prefix.size());
}
