#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class Transform;
}

namespace Scrapfur {

/// A parallax background layer: its x follows the camera's x times ratio (1 stays with the
/// camera, 0 with the arena).
class MoveMapBG : public Engine::Component {
public:
    /// The camera rig's object in the "Game" scene.
    static constexpr const char* kCameraName = "Main Camera";

    float ratio = 0;
    /// The camera's transform, found at creation.
    Engine::Ref<Engine::Transform> target;
    /// The camera's position when last applied.
    Engine::Vector3 lastPos;

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Scrapfur
