#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class GameObject;
}

namespace Scrapfur {

/// The effect objects of a fighter body.
class RoleEffectManager : public Engine::Component {
public:
    /// Stars around the head of a fighter stunned by a bird.
    Engine::Ref<Engine::GameObject> dizzinessEffect;

    void SetDizzinessEffectStatus(bool isShow);
};

} // namespace Scrapfur
