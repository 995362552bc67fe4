#include "framework/pool/pool_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/core/korvo.h"

#include <algorithm>

namespace VantaFramework {
namespace {

struct StartupPool {
    PoolEnum type;
    int capacity;
    const char* path;
};

// In start-up order.
constexpr StartupPool kStartupPools[] = {
    {PoolEnum::ClickEffect, 10, "UI/UIItem/Obj_ClickEffect"},
    {PoolEnum::C4Bomb, 1, "Game/Obj_C4Bomb"},
    {PoolEnum::Grenade, 5, "Game/Obj_Grenade"},
    {PoolEnum::ExplosionRoundFire, 5, "Effect/Eft_ExplosionRoundFire"},
    {PoolEnum::BulletBlue, 20, "Game/Obj_Bullet_Blue"},
    {PoolEnum::BulletRed, 20, "Game/Obj_Bullet_Red"},
    {PoolEnum::RPGAmmo, 5, "Game/Obj_RPGAmmo"},
    {PoolEnum::BulletShell, 50, "Game/Obj_BulletShell"},
    {PoolEnum::BulletHit, 20, "Game/Obj_BulletHit"},
    {PoolEnum::Sound3D, 50, "Game/Obj_Sound3D"},
    {PoolEnum::JumpItem, 20, "Game/Obj_JumpItem"},
    {PoolEnum::SmallZombie, 20, "Role/Role_SmallZombie"},
    {PoolEnum::BigZombie, 5, "Role/Role_BigZombie"},
};

// Added by SetPoolConfig, so paths are given without it: "Game/Obj_Grenade" loads
// "Game/Obj_Grenade.prefab".
constexpr const char* kTemplateSuffix = ".prefab";

} // namespace

void PoolManager::Init() {
    m_RecycleTime.StartCountTime(deleteTime, true, -1);
    for (const StartupPool& pool : kStartupPools) SetPoolConfig(pool.type, pool.capacity, false, pool.path);
}

void PoolManager::SetPoolConfig(PoolEnum poolType, int amount, bool /*lockPoolSize*/, const std::string& path) {
    // try_emplace leaves a known kind untouched, and the early return means no second load starts.
    if (!m_PoolConfig.try_emplace(poolType, path, amount).second) {
        Engine::Log::Warning("Pool kind configured twice, the first configuration stands: " + NameOf(poolType));
        return;
    }
    Engine::Ref<PoolManager> self(this);
    Korvo::Asset()->LoadAssetAsync<Engine::Template>(
        path + kTemplateSuffix, [self, poolType](std::shared_ptr<Engine::Template> loaded) {
            PoolManager* live = self.get();
            if (live && loaded) live->m_CacheTemplate.try_emplace(poolType, std::move(loaded));
        });
}

void PoolManager::GetTypeGo(PoolEnum type, const Callback& callback, const std::string& name) {
    if (!m_PoolConfig.contains(type)) return;
    auto cached = m_CacheTemplate.find(type);
    if (cached == m_CacheTemplate.end()) return;
    Engine::GameObject* instance = cached->second->Instantiate(transform(), true);
    if (!instance) return; // the template logged why
    if (!name.empty()) instance->SetName(name);
    if (callback) callback(instance);
}

void PoolManager::GetObj(PoolEnum type, const Callback& callback, const std::string& name) {
    auto list = m_Pool.find(type);
    if (list == m_Pool.end()) {
        // The first request for a kind lands here, and again after Clear, because MakeBatch
        // creates the list.
        MakeBatch(type, callback, name);
        return;
    }
    ParkedList& parked = list->second;
    if (!parked.empty()) {
        // Off the list before it wakes, so its OnEnable cannot be handed the same instance.
        Engine::Ref<Engine::GameObject> oldest = std::move(parked.front());
        parked.pop_front();
        if (Engine::GameObject* go = oldest.get()) {
            go->SetActive(true);
            if (!name.empty()) go->SetName(name);
            if (callback) callback(go);
            return;
        }
        // Destroyed while parked: make a new one rather than try the next.
    }
    GetTypeGo(type, callback, name);
}

void PoolManager::MakeBatch(PoolEnum type, const Callback& callback, const std::string& name) {
    // Creating the list before the check means an unconfigured kind logs the error once; later
    // requests go to GetTypeGo, which returns quietly.
    ParkedList& parked = m_Pool[type];
    auto config = m_PoolConfig.find(type);
    if (config == m_PoolConfig.end()) {
        Engine::Log::Error("不存在的Key:" + NameOf(type));
        return;
    }
    auto park = [&parked](Engine::GameObject* go) {
        go->SetActive(false);
        parked.emplace_back(go);
    };
    // One fewer than the capacity is parked, as the last instance goes to the caller: capacity 20
    // parks 19 and hands out 1. If the template is not cached yet nothing is made, and later
    // requests build one instance at a time.
    for (int i = 0; i < config->second.Capacity - 1; ++i) GetTypeGo(type, park);
    GetTypeGo(type, callback, name);
}

// A zero delay recycles within this call. Other delays are in milliseconds and leave the object
// active until the timer fires.
void PoolManager::Recycle(PoolEnum poolEnum, Engine::GameObject* obj, float delay, Callback cb) {
    if (delay == 0.0f) {
        RecycleObj(poolEnum, obj, cb);
        return;
    }
    Engine::Ref<PoolManager> self(this);
    // An object destroyed during the wait comes out as null, which RecycleObj ignores.
    Engine::Ref<Engine::GameObject> target(obj);
    Korvo::Timer()->AddTimeTask(
        [self, poolEnum, target, cb = std::move(cb)](int) {
            if (PoolManager* live = self.get()) live->RecycleObj(poolEnum, target.get(), cb);
        },
        delay, TimeUnit::Millisecond, 1);
}

void PoolManager::RecycleObj(PoolEnum poolEnum, Engine::GameObject* obj, const Callback& cb) {
    if (!obj || !obj->IsAlive()) return;
    auto list = m_Pool.find(poolEnum);
    // No list means the kind has not been requested since start-up or the last Clear; the object
    // is destroyed without calling `cb`.
    if (list == m_Pool.end()) {
        Engine::GameObject::Destroy(obj);
        return;
    }
    // Runs while the object is still active and under its current parent.
    if (cb) cb(obj);
    obj->SetActive(false);
    obj->transform()->SetParent(transform());
    // Capacity is not tested here; a list may exceed it until the next Trim.
    list->second.emplace_back(obj);
}

// Releases every child of this transform, which includes instances in use that were not moved to
// another parent. Configurations and templates stay, so the next request for a kind builds a fresh
// batch.
void PoolManager::Clear() {
    Engine::Transform* root = transform();
    AssetManager* assets = Korvo::Asset();
    // Last to first: each release detaches the child at once.
    for (int i = root->childCount() - 1; i >= 0; --i) assets->ReleaseInstance(root->GetChild(i)->gameObject());
    m_Pool.clear();
}

// Null means the kind has no list, as distinct from an empty one. Clear invalidates the returned
// pointer.
const PoolManager::ParkedList* PoolManager::Parked(PoolEnum type) const {
    auto list = m_Pool.find(type);
    return list == m_Pool.end() ? nullptr : &list->second;
}

void PoolManager::Update() {
    if (m_RecycleTime.CountTime(Engine::Time::deltaTime())) Trim();
}

void PoolManager::Trim() {
    AssetManager* assets = Korvo::Asset();
    for (auto& [type, parked] : m_Pool) {
        auto config = m_PoolConfig.find(type);
        if (config == m_PoolConfig.end()) continue;
        auto capacity = static_cast<size_t>(std::max(0, config->second.Capacity));
        // Works from the back, so the most recently parked go first: 23 parked at capacity 20
        // loses the last three. Entries already destroyed are just dropped.
        while (parked.size() > capacity) {
            if (Engine::GameObject* go = parked.back().get()) {
                go->SetActive(false);
                assets->ReleaseInstance(go);
            }
            parked.pop_back();
        }
    }
}

} // namespace VantaFramework
