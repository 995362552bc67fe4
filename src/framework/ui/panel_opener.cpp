/*
 * Keeps one panel-opening handler per world and passes each open request to it, creating the
 * subsystem on first use.
 */
#include "framework/ui/panel_opener.h"

#include "engine/core/log.h"

namespace VantaFramework {

void PanelOpener::Install(Engine::World& world, Handler handler) {
    world.GetOrAddSubsystem<PanelOpener>().m_Handler = std::move(handler);
}

void PanelOpener::Open(Engine::World& world, const std::string& panelName, Opened opened, const ObjectArgs& args) {
    PanelOpener& opener = world.GetOrAddSubsystem<PanelOpener>();
    if (!opener.m_Handler) {
        // The request is dropped, not queued: a handler installed later does not receive it.
        Engine::Log::Warning("No UI manager to open " + panelName);
        return;
    }
    opener.m_Handler(panelName, std::move(opened), args);
}

} // namespace VantaFramework
