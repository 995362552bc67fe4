#pragma once

#include "content/arena_document.h"

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

class AnimatorLibrary;

/// The arena's object tree (docs/arena_format.md): the root with MapCfg and the outline, the
/// ground, jump areas, point groups, bomb site, flag furniture and props.
Engine::GameObject* BuildArena(const ArenaDocument& doc, AnimatorLibrary& animators);

} // namespace Scrapfur::Content
