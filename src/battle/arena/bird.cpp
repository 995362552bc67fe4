/*
 * Moves the bird left by speed times frame time, first jumping back if an earlier step crossed the
 * limit.
 */
#include "battle/arena/bird.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"

namespace Scrapfur {

void Bird::Update() {
    Engine::Vector3 p = transform()->position();
    if (p.x < moveRange.x) {
        p.x = moveRange.y;
        transform()->SetPosition(p);
    }
    transform()->Translate(Engine::Vector3{-moveSpeed * Engine::Time::deltaTime(), 0, 0});
}

} // namespace Scrapfur
