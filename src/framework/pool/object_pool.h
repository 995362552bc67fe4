#pragma once

#include "engine/asset/template.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "framework/persistence/on_value_change_event.h"
#include "framework/pool/pool_cfg.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stack>
#include <string>

namespace VantaFramework {

/// A general pool of one template's instances, parked hidden under a parent. Not used by the
/// game's own code, which has PoolManager. Main thread only; not copyable, since loads and the
/// preload call back into it. Dropping the pool cuts those call-backs but keeps the instances
/// and the template reference: Dispose gives them back.
class ObjectPool {
public:
    using Notification = OnValueChangeEvent<Engine::GameObject*>;

    ObjectPool(Engine::Transform* parent, std::string path, std::int32_t capacity);
    ObjectPool(const PoolCfg& config, Engine::Transform* parent);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// Each new instance, before it is parked.
    Notification OnCreate;
    /// Each instance handed out, after it is shown.
    Notification OnSpawn;
    /// Each instance given back, after it is hidden.
    Notification OnUnSpawn;

    /// Loads the template, then makes the capacity's instances, 20 per frame, and calls
    /// `completed` (also when the template failed to load and nothing could be made).
    void PreLoad(std::function<void()> completed = nullptr);
    /// The newest parked instance, or a new one (with a capacity warning); nullptr with a log
    /// line while the template has not loaded.
    Engine::GameObject* Spawn();
    /// Parks the instance while the stack is below capacity, else destroys it. Empty or
    /// destroyed objects are ignored.
    void UnSpawn(Engine::GameObject* obj);
    /// Destroys the parked instances and releases the template; the pool is empty afterwards.
    void Dispose();

    std::size_t parkedCount() const { return m_Pool.size(); }

private:
    static constexpr int kPreloadPerFrame = 20;

    void OnTemplateLoaded(std::shared_ptr<Engine::Template> loaded, std::function<void()> completed);
    Engine::Routine Fill(std::weak_ptr<const bool> alive, std::function<void()> completed);
    /// A new instance under the parent, or nullptr when building failed.
    Engine::GameObject* Make() const;

    Engine::Ref<Engine::Transform> m_Parent;
    std::string m_ResPath;
    std::int32_t m_Capacity;
    std::shared_ptr<Engine::Template> m_Template;
    std::stack<Engine::Ref<Engine::GameObject>> m_Pool;
    bool m_Loaded = false;

    /// Expires with the pool and on Dispose; loads and the preload hold it weakly.
    std::shared_ptr<const bool> m_Alive = std::make_shared<const bool>(true);
};

} // namespace VantaFramework
