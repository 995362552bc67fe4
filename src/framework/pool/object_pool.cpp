#include "framework/pool/object_pool.h"

#include "engine/core/log.h"
#include "framework/core/korvo.h"

#include <algorithm>
#include <utility>

namespace VantaFramework {

ObjectPool::ObjectPool(Engine::Transform* parent, std::string path, std::int32_t capacity)
    : m_Parent(parent), m_ResPath(std::move(path)), m_Capacity(capacity) {}

ObjectPool::ObjectPool(const PoolCfg& config, Engine::Transform* parent)
    : ObjectPool(parent, config.Path, config.Capacity) {}

void ObjectPool::PreLoad(std::function<void()> completed) {
    std::weak_ptr<const bool> alive = m_Alive;
    Korvo::Asset()->LoadAssetAsync<Engine::Template>(
        m_ResPath, [this, alive, completed = std::move(completed)](std::shared_ptr<Engine::Template> loaded) {
            // Tested before any member is touched, because `this` may already be destroyed.
            if (alive.expired()) {
                // Disposed or dropped while loading: nobody is left to hold the template.
                Korvo::Asset()->ReleaseAsset(loaded);
                return;
            }
            OnTemplateLoaded(std::move(loaded), completed);
        });
}

void ObjectPool::OnTemplateLoaded(std::shared_ptr<Engine::Template> loaded, std::function<void()> completed) {
    if (!loaded) {
        // The catalogue logged the failure; Spawn goes on reporting the pool as not loaded.
        if (completed) completed();
        return;
    }
    m_Template = std::move(loaded);
    m_Loaded = true;
    // The preload runs on the asset service, which lives for the run.
    Korvo::Asset()->StartRoutine(Fill(m_Alive, std::move(completed)));
}

Engine::Routine ObjectPool::Fill(std::weak_ptr<const bool> alive, std::function<void()> completed) {
    // A failed Make still counts, so the loop ends after m_Capacity tries. Capacity 45 waits a
    // frame after 20 and after 40, then makes the last 5.
    for (int made = 0; made < m_Capacity;) {
        if (Engine::GameObject* obj = Make()) {
            OnCreate.Invoke(obj);
            obj->SetActive(false);
            m_Pool.emplace(obj);
        }
        if (++made % kPreloadPerFrame == 0) {
            co_await Engine::NextFrame{};
            // The pool may have gone during the wait, so no member may be read before this test.
            // `completed` is not called on this exit.
            if (alive.expired()) co_return;
        }
    }
    if (completed) completed();
}

Engine::GameObject* ObjectPool::Make() const { return m_Template->Instantiate(m_Parent.get(), true); }

Engine::GameObject* ObjectPool::Spawn() {
    Engine::GameObject* obj = nullptr;
    if (!m_Pool.empty()) {
        obj = m_Pool.top().get(); // empty when destroyed while parked: make a new one
        m_Pool.pop();
    }
    if (!obj) {
        if (!m_Loaded) {
            Engine::Log::Info("对象池资源未加载");
            return nullptr;
        }
        obj = Make();
        if (!obj) return nullptr;
        Engine::Log::Warning("对象池容量设置太小,建议提高容量,当前池子" + m_Template->name() + ",当前容量" +
                             std::to_string(m_Capacity));
    }
    obj->SetActive(true);
    OnSpawn.Invoke(obj);
    return obj;
}

void ObjectPool::UnSpawn(Engine::GameObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    obj->SetActive(false);
    obj->transform()->SetParent(m_Parent.get());
    OnUnSpawn.Invoke(obj);
    // The clamp keeps a negative capacity from becoming a huge unsigned size; such a pool parks
    // nothing.
    if (m_Pool.size() < static_cast<std::size_t>(std::max(0, m_Capacity))) {
        m_Pool.emplace(obj);
    } else {
        Engine::GameObject::Destroy(obj);
    }
}

void ObjectPool::Dispose() {
    for (; !m_Pool.empty(); m_Pool.pop()) Engine::GameObject::Destroy(m_Pool.top());
    if (m_Template) Korvo::Asset()->ReleaseAsset(m_Template);
    m_Template.reset();
    m_Loaded = false;
    m_Alive = std::make_shared<const bool>(true); // cuts a load or preload still under way
}

} // namespace VantaFramework
