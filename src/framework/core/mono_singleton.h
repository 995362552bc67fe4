#pragma once

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "framework/core/type_name.h"

namespace VantaFramework {

/// A service component that exists once per run. Asking for Instance before any scene copy exists
/// creates an object named after the type, kept across scene loads; a scene copy that wakes first
/// becomes the instance instead. Once established, no second instance is ever made: after the
/// instance is destroyed, Instance() reads empty. A new World starts a new run.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    static T* Instance() {
        if (T* live = m_Instance.get()) return live;
        if (!m_IsCreated) {
            m_IsCreated = true;
            RegisterReset();
            auto* go = Engine::GameObject::Create(SimpleTypeName<T>());
            T* instance = go->template AddComponent<T>(); // its creation hook sees m_IsCreated and stands back
            m_Instance = instance;
            instance->OnCreate();
            Engine::GameObject::DontDestroyOnLoad(go);
        }
        return m_Instance.get();
    }

    /// Called exactly once, on the instance, when it is established.
    /// Makes `copy` the instance at once, as its creation hook would, for a copy added inside a
    /// construction scope whose hook runs only when the scope closes (it then stands back).
    /// False, changing nothing, once an instance has been or is being established.
    static bool Establish(T* copy) {
        if (m_IsCreated || !copy) return false;
        m_IsCreated = true;
        RegisterReset();
        m_Instance = copy;
        copy->OnCreate();
        Engine::GameObject::DontDestroyOnLoad(copy->gameObject());
        return true;
    }

    virtual void OnCreate() {}
    /// A declared hook; the base never calls it.
    virtual void Init() {}

protected:
    /// The creation hook. Services that override it call this first.
    void Awake() override {
        if (m_IsCreated) return;
        m_IsCreated = true;
        RegisterReset();
        if (m_Instance) {
            Engine::GameObject::Destroy(gameObject());
            return;
        }
        m_Instance = static_cast<T*>(this);
        OnCreate();
        Engine::GameObject::DontDestroyOnLoad(gameObject());
    }

private:
    static void RegisterReset() {
        static bool registered = false;
        if (registered) return;
        registered = true;
        Engine::World::AddTeardownHook([] {
            m_Instance.Reset();
            m_IsCreated = false;
        });
    }

    static inline Engine::Ref<T> m_Instance;
    static inline bool m_IsCreated = false;
};

} // namespace VantaFramework
