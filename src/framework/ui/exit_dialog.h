#pragma once

#include "engine/scene/world.h"

#include <functional>

namespace VantaFramework {

/// The platform's exit dialog, reached by the device back key from below the platform services:
/// the services' facade installs its HasExit and Exit here. Until something is installed the
/// back key does nothing.
class ExitDialog final : public Engine::WorldSubsystem {
public:
    struct Handler {
        std::function<bool()> hasExit;
        std::function<void()> exit;
    };

    /// Replaces the world's handler; an empty one uninstalls it.
    static void Install(Engine::World& world, Handler handler);
    /// The back key was pressed: Exit when the platform reports an exit dialog.
    static void OnBackKey(Engine::World& world);

private:
    Handler m_Handler;
};

} // namespace VantaFramework
