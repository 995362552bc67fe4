#pragma once

#include "engine/scene/world.h"

#include <memory>

namespace VantaFramework {

/// A plain service object that exists once per run, made on first use.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T* Instance() {
        if (!m_Instance) {
            static bool registered = false;
            if (!registered) {
                registered = true;
                Engine::World::AddTeardownHook([] { m_Instance.reset(); });
            }
            m_Instance = std::make_unique<T>();
            m_Instance->OnCreate();
        }
        return m_Instance.get();
    }

    virtual void OnCreate() {}

private:
    static inline std::unique_ptr<T> m_Instance;
};

} // namespace VantaFramework
