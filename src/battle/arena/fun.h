#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class Transform;
}

namespace Scrapfur {

/// Turns a windmill's vanes (or any turning part) about their depth axis.
class Fun : public Engine::Component {
public:
    /// Degrees per second.
    float rotateSpeed = 0.85f;
    Engine::Ref<Engine::Transform> imgVane;

protected:
    void Update() override;
};

} // namespace Scrapfur
