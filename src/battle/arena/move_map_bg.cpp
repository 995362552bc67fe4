/*
 * Shifts a background layer with the camera: at ratio 0.5, a camera at x 10 puts it at x 5.
 */
#include "battle/arena/move_map_bg.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace Scrapfur {

void MoveMapBG::Awake() {
    if (Engine::GameObject* camera = Engine::GameObject::Find(kCameraName)) target = camera->transform();
}

void MoveMapBG::LateUpdate() {
    const Engine::Transform* camera = target.get();
    if (!camera) return;
    const Engine::Vector3 now = camera->position();
    // A still camera costs no transform write; y and z are never changed.
    if (now == lastPos) return;
    lastPos = now;
    Engine::Vector3 p = transform()->position();
    p.x = now.x * ratio;
    transform()->SetPosition(p);
}

} // namespace Scrapfur
