#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Scrapfur {

/// The canvas sorting order of a scene's own backdrop: below the UI manager's Bottom layer.
inline constexpr int kSceneBackdropOrder = -1;

/// A full-view picture `key` behind every panel layer, on the object `name` with its own canvas:
/// a scene's background. The picture goes back when the object goes with its scene.
Engine::GameObject* MakeSceneBackdrop(const std::string& name, const std::string& key);

} // namespace Scrapfur
