#pragma once

#include "content/arena_document.h"

namespace Engine {
class Transform;
}

namespace Scrapfur::Content {

class AnimatorLibrary;

/// The props of an arena under `root`: springs, moving platforms, birds, clouds, windmills,
/// crates and parallax layers, each kind in a group of its own.
void BuildArenaProps(const ArenaDocument& doc, Engine::Transform* root, AnimatorLibrary& animators);

} // namespace Scrapfur::Content
