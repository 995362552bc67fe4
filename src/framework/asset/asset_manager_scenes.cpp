/*
 * Runs scene loads as routines on top of the catalogue's load object. Both LoadSceneAsync
 * overloads start the load at once and then leave a routine to watch it: WaitForScene when the
 * catalogue activates the scene itself, ShowSceneProgress when activation is held back until the
 * progress shown has caught up.
 */
#include "framework/asset/asset_manager.h"

#include "engine/core/time.h"

#include <algorithm>

namespace VantaFramework {

void AssetManager::LoadSceneAsync(const std::string& key,
                                  std::function<void(std::shared_ptr<Engine::SceneLoad>)> success) {
    StartRoutine(WaitForScene(catalog().LoadSceneAsync(key, true), std::move(success)));
}

void AssetManager::LoadSceneAsync(const std::string& sceneName, std::function<void(float)> loadCB,
                                  std::function<void(std::shared_ptr<Engine::SceneActivation>)> doneCB,
                                  bool activateOnLoad) {
    std::shared_ptr<Engine::SceneLoad> load = catalog().LoadSceneAsync(sceneName, activateOnLoad);
    if (activateOnLoad) {
        // Adapts one callback type to the other: the load is dropped and doneCB gets nullptr,
        // whether or not the load succeeded.
        StartRoutine(WaitForScene(std::move(load), [doneCB](std::shared_ptr<Engine::SceneLoad>) {
            if (doneCB) doneCB(nullptr);
        }));
    } else {
        StartRoutine(ShowSceneProgress(std::move(load), std::move(loadCB), std::move(doneCB)));
    }
}

Engine::Routine AssetManager::WaitForScene(std::shared_ptr<Engine::SceneLoad> load,
                                           std::function<void(std::shared_ptr<Engine::SceneLoad>)> done) {
    Engine::WaitUntil loaded{[load] { return load->isDone(); }};
    co_await std::move(loaded);
    // The load is passed on only if it succeeded, so an empty pointer is the caller's sign of
    // failure.
    if (done) done(load->succeeded() ? load : nullptr);
}

Engine::Routine AssetManager::ShowSceneProgress(std::shared_ptr<Engine::SceneLoad> load,
                                                std::function<void(float)> loadCB,
                                                std::function<void(std::shared_ptr<Engine::SceneActivation>)> doneCB) {
    float shown = 0.0f;
    // The exact comparison with 1 works because std::min returns progress() itself once the sum
    // passes it. With the load already at 1 and a delta of 0.3, shown goes 0.3, 0.6, 0.9, then 1
    // and not 1.2. Both conditions are needed: a finished load still waits for shown to climb.
    while (!(load->isDone() && shown == 1.0f)) {
        shown = std::min(shown + Engine::Time::deltaTime(), load->progress());
        if (loadCB) loadCB(shown);
        // Waiting after the callback gives the listener a frame at 1 before Activate is called.
        co_await Engine::NextFrame{};
    }
    std::shared_ptr<Engine::SceneActivation> activation = load->Activate();
    Engine::WaitUntil activated{[activation] { return activation->isDone(); }};
    co_await std::move(activated);
    if (doneCB) doneCB(load->succeeded() ? activation : nullptr);
}

} // namespace VantaFramework
