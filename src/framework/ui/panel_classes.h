#pragma once

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/ui/base_ui.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace VantaFramework {

/// The component classes that panel layouts name by their class name ("TipsUI", "ObjBroadcast"):
/// panels, their windows and list items. The screens register theirs at start-up; the layout
/// builder adds the one a node names. One per world.
class PanelClasses final : public Engine::WorldSubsystem {
public:
    using Factory = std::function<Engine::Component*(Engine::GameObject*)>;

    /// Made on first use.
    static PanelClasses& Of(Engine::World& world);

    /// Registers T under `name`; registering a name twice warns and the later one stands.
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    void Register(const std::string& name) {
        Register(
            name, [](Engine::GameObject* go) -> Engine::Component* { return go->AddComponent<T>(); },
            std::is_base_of_v<BaseUI, T>);
    }
    /// `isPanel`: the class is a BaseUI, whose layout names its layer.
    void Register(const std::string& name, Factory factory, bool isPanel);

    /// Takes a class out again, as in a build without that panel; an unknown name is ignored.
    void Unregister(const std::string& name) { m_Factories.erase(name); }

    bool Has(const std::string& name) const { return m_Factories.contains(name); }
    bool IsPanel(const std::string& name) const {
        auto it = m_Factories.find(name);
        return it != m_Factories.end() && it->second.isPanel;
    }
    /// Adds the class to the object; nullptr when the name is not registered (the caller logs).
    Engine::Component* Add(const std::string& name, Engine::GameObject* go) const;

private:
    struct Entry {
        Factory factory;
        bool isPanel = false;
    };
    std::map<std::string, Entry> m_Factories;
};

} // namespace VantaFramework
