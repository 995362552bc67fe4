#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

namespace Engine {
class Image;
}

namespace Scrapfur {

/// The hand aim's crosshair over the battle: it follows the point the player aims at (the mouse
/// pointer, or along a controller's stick) and is not drawn while the gun aims by itself.
class AimCrosshair : public VantaFramework::SimpleMono {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Image> m_Image;
};

} // namespace Scrapfur
