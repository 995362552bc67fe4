#include "battle/arena/platform.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/surface_effector2d.h"

#include <cmath>

namespace Scrapfur {

float Platform::Direction() const { return std::sin(timer) < 0 ? -1.0f : 1.0f; }

void Platform::FixedUpdate() {
    const float step = Engine::Time::fixedDeltaTime();
    timer += step;
    const float d = Direction();
    const Engine::Vector3 delta = transform()->right() * (d * moveSpeed * step);
    // A kinematic body sweeps to its new place, so whatever stands on it goes along.
    if (auto* body = GetComponent<Engine::Rigidbody2D>()) body->MovePosition(body->position() + Engine::Vector2(delta));
    else transform()->Translate(delta);
    if (Engine::SurfaceEffector2D* effector = effector2D.get()) effector->SetSpeed(d * effectorSpeed);
}

} // namespace Scrapfur
