#pragma once

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/core/type_name.h"

namespace VantaFramework {

/// A component found in the loaded scenes (or made bare, with an error line, when none is there).
/// Unlike MonoSingleton its object is not kept across scene loads.
template <class T>
class SceneSingleton : public Engine::Component {
public:
    static T* Instance() {
        if (T* live = instance.get()) return live;
        instance = Engine::World::Current().FindObjectOfType<T>();
        if (!instance) {
            std::string fullName = FullTypeName<T>();
            Engine::Log::Error(fullName + "is nothing");
            auto* go = Engine::GameObject::Create(fullName);
            T* made = go->template AddComponent<T>();
            if (!instance) instance = made;
        }
        return instance.get();
    }

    /// True when this component is the instance; otherwise removes this component.
    bool CheckInstance() {
        if (Instance() == this) return true;
        Engine::GameObject::Destroy(this);
        return false;
    }

protected:
    void Awake() override { CheckInstance(); }

private:
    static inline Engine::Ref<T> instance;
};

} // namespace VantaFramework
