/*
 * Builds the battle scene's fixed objects: a camera rig and a match controller with two empty
 * parents. The camera comes first because the controller is handed its follow component at the
 * end.
 */
#include "content/game_scene.h"

#include "battle/arena/move_map_bg.h"
#include "battle/match/game_manager.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"

namespace Scrapfur::Content {

namespace {
/// Half the view's height: 7 m tall, the view the arenas are measured for.
constexpr float kOrthographicSize = 3.5f;
} // namespace

void BuildGameScene() {
    Engine::GameObject* camera = Engine::GameObject::Create(MoveMapBG::kCameraName);
    auto* follow = camera->AddComponent<Engine::CameraFollow>();
    // The follow and the camera each hold their own copy of the view size, so both get the same
    // constant; changing one alone would make them disagree.
    follow->orthographicSize = kOrthographicSize;
    camera->AddComponent<Engine::Camera>()->orthographicSize = kOrthographicSize;
    camera->AddComponent<Engine::CameraConfiner>();
    camera->AddComponent<Engine::CameraImpulseListener>();

    auto* match = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    match->mapRoot = Engine::GameObject::Create("MapRoot")->transform();
    match->roleRoot = Engine::GameObject::Create("RoleRoot")->transform();
    match->camera = follow;
}

} // namespace Scrapfur::Content
