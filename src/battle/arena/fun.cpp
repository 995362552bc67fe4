/*
 * Turns the vane each frame by degrees per second times frame time, multiplied onto its current
 * local rotation.
 */
#include "battle/arena/fun.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"

namespace Scrapfur {

void Fun::Update() {
    Engine::Transform* vane = imgVane.get();
    if (!vane) return;
    const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 0, rotateSpeed * Engine::Time::deltaTime());
    vane->SetLocalRotation(vane->localRotation() * turn);
}

} // namespace Scrapfur
