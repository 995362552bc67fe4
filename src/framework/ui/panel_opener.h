#pragma once

#include "engine/scene/world.h"
#include "framework/ui/ui_listener.h"

#include <functional>
#include <string>

namespace Engine {
class Component;
}

namespace VantaFramework {

/// Opens a panel by its class name, the way UIManager's Open does, for code that lives below
/// the panels (a fighter portrait opens the hidden-fighter offer). `opened` gets the panel
/// component once it is created or shown again; it is not called for a panel that is visible
/// or still loading. The UI manager installs its Open here; until then an open logs one warning
/// and does nothing.
class PanelOpener final : public Engine::WorldSubsystem {
public:
    using Opened = std::function<void(Engine::Component* panel)>;
    using Handler = std::function<void(const std::string& panelName, Opened opened, const ObjectArgs& args)>;

    /// Replaces the world's handler; an empty one uninstalls it.
    static void Install(Engine::World& world, Handler handler);
    static void Open(Engine::World& world, const std::string& panelName, Opened opened, const ObjectArgs& args = {});

private:
    Handler m_Handler;
};

} // namespace VantaFramework
