/*
 * Drifts a cloud left at a speed drawn at the start and again on each return.
 */
#include "battle/arena/cloud.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"

namespace Scrapfur {

void Cloud::Start() { moveSpeed = Engine::Random::Range(moveSpeedRange.x, moveSpeedRange.y); }

void Cloud::Update() {
    if (transform()->position().x < moveRangeX.x) {
        moveSpeed = Engine::Random::Range(moveSpeedRange.x, moveSpeedRange.y);
        // Only the return draws a height; until then the cloud keeps its placed one.
        transform()->SetPosition({moveRangeX.y, Engine::Random::Range(moveRangeY.x, moveRangeY.y), 0});
    }
    transform()->Translate(Engine::Vector3{-moveSpeed * Engine::Time::deltaTime(), 0, 0});
}

} // namespace Scrapfur
