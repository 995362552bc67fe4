/*
 * Keeps one map from class name to factory and panel flag; Register fills it and Add runs the
 * factory found there.
 */
#include "framework/ui/panel_classes.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace VantaFramework {

PanelClasses& PanelClasses::Of(Engine::World& world) { return world.GetOrAddSubsystem<PanelClasses>(); }

void PanelClasses::Register(const std::string& name, Factory factory, bool isPanel) {
    // second is false when the name was there already; the factory and the flag are replaced in
    // either case.
    if (!m_Factories.insert_or_assign(name, Entry{std::move(factory), isPanel}).second) {
        Engine::Log::Warning("Panel class registered twice, the later one stands: " + name);
    }
}

Engine::Component* PanelClasses::Add(const std::string& name, Engine::GameObject* go) const {
    auto it = m_Factories.find(name);
    return it == m_Factories.end() ? nullptr : it->second.factory(go);
}

} // namespace VantaFramework
