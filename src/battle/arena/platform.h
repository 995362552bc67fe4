#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Engine {
class SurfaceEffector2D;
}

namespace Scrapfur {

/// A platform that swings back and forth along its own right direction around its start, with a
/// conveyor surface that carries riders along with it.
class Platform : public Engine::Component {
public:
    static constexpr float kStartTimer = -1.5707964f;

    float moveSpeed = 0;
    float effectorSpeed = 0;
    Engine::Ref<Engine::SurfaceEffector2D> effector2D;
    /// Its sine decides the direction: negative moves backwards.
    float timer = kStartTimer;

    /// -1 or +1: the direction the platform moves in at the current timer.
    float Direction() const;

protected:
    void FixedUpdate() override;
};

} // namespace Scrapfur
