#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur::Content {

/// "Game/Obj_Item": a pick-up trigger on "Item" tagged "Item" with its origin at the bottom; child
/// 0 is the glow under every item, children 1 to 8 the pictures of the kinds 1 to 8 (hidden).
Engine::GameObject* BuildItem();
/// "Game/Obj_FlagRed" / "Game/Obj_FlagBlue": a dropped flag, a trigger tagged "Flag" standing on
/// its origin, with the FlagTag of its side.
Engine::GameObject* BuildDroppedFlag(TeamType team);
/// The side's shape mark over a flag at `at` below `parent`, drawn in the colour-blind look only.
void AddFlagMark(Engine::Transform* parent, TeamType team, Engine::Vector3 at, const char* layer, int order);

} // namespace Scrapfur::Content
