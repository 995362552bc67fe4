#pragma once

#include "engine/object/component.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Scrapfur {

/// A full-view picture behind every panel layer, for a scene's own background. It holds its
/// picture while it lives and gives it back when it goes with its scene.
class SceneBackdrop : public Engine::Component {
public:
    /// The canvas sorting order: below the UI manager's Bottom layer.
    static constexpr int kSortingOrder = -1;

    /// Makes the object `name` with its canvas and the picture `key` stretched over the view.
    static SceneBackdrop* Create(const std::string& name, const std::string& key);

    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Sprite> m_Picture;
};

} // namespace Scrapfur
