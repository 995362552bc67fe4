#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "services/run_services.h"

namespace Scrapfur {

class LoadingUI;

/// The launch scene's start-up: the platform layer (initialised, then the login), then the
/// run's services in their order, then the loading screen. A failed initialisation or login
/// stops here with one log line; the game stays on the loading screen.
class Lunch : public Engine::Component {
public:
    Engine::Ref<LoadingUI> loadingUI;
    /// What the run's services start with (the command line's).
    ServiceSettings services;

    /// Logs the start line.
    void Awake() override;
    /// The launch sequence; the one channel that logs in on its own skips the platform layer.
    void Start() override;

    void LoginSucc();
    void LoginFail();

private:
    void InitSucc();
};

} // namespace Scrapfur
