/*
 * Brings up the save, configuration and framework services in a fixed order, and later takes a
 * finished match back to the home scene through an asynchronous load with a completion callback.
 */
#include "services/run_services.h"

#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "data/tables/remote_config_setting.h"
#include "engine/asset/scene_load.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"

#include <memory>
#include <utility>

namespace Scrapfur {

using VantaFramework::Korvo;

void StartServices(const ServiceSettings& settings) {
    VantaFramework::SaveKit::SetPrefix("Scrapfur_");
    DataMgr::Init();
    RemoteConfigSetting::Apply(settings.remoteConfig);
    OperationMgr::Init();
    Korvo::Event()->Init();
    Korvo::Pool()->Init();
    Korvo::Audio()->Init();
}

void ReturnToHomeScene(std::function<void()> done) {
    Korvo::Audio()->SetAudioListenerParent(nullptr);
    // The load finishes after this function has returned, so the callback owns done by move.
    Korvo::Asset()->LoadSceneAsync("Home", [done = std::move(done)](std::shared_ptr<Engine::SceneLoad> load) {
        // Without a home scene the match stays where it is (the catalogue named the scene).
        if (!load) return;
        Korvo::Pool()->Clear();
        // Runs after the clearing, so whatever done spawns is not swept away with the match's
        // pools. An empty done is allowed.
        if (done) done();
    });
}

} // namespace Scrapfur
