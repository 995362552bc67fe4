#pragma once

#include "engine/asset/template.h"
#include "engine/object/game_object.h"
#include "framework/core/mono_singleton.h"
#include "framework/pool/pool_cfg.h"
#include "framework/pool/pool_enum.h"
#include "framework/timer/time_script.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace VantaFramework {

/// Keeps one list of parked, hidden instances per kind, hands them out oldest first and takes
/// them back, now or after a delay. Its object parents every pooled instance and survives scene
/// loads. A kind's first request makes its whole batch; every 180 s of game time the lists that
/// grew past their capacity are trimmed back. Main thread only.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    using Callback = std::function<void(Engine::GameObject*)>;
    using ParkedList = std::deque<Engine::Ref<Engine::GameObject>>;

    /// Starts the trim timer and configures the thirteen kinds; their templates load on later frames.
    void Init() override;
    /// `lockPoolSize` is accepted and ignored. A kind is configured once; later calls are refused
    /// with a warning.
    void SetPoolConfig(PoolEnum poolType, int amount, bool lockPoolSize, const std::string& path);
    /// Hands out an instance through `callback` before returning: the oldest parked one, or a
    /// new one. Nothing is handed out (callback not called) for a kind without configuration or
    /// before its template has loaded. A non-empty name renames the instance.
    void GetObj(PoolEnum type, const Callback& callback, const std::string& name = "");
    /// A fresh instance of the cached template under the pool's object; nothing when the kind is
    /// not configured or its template has not loaded.
    void GetTypeGo(PoolEnum type, const Callback& callback, const std::string& name = "");
    /// Returns the instance now (delay exactly 0) or after `delay` milliseconds of wall-clock
    /// time through the timer service. `cb` runs on the instance just before it is parked.
    void Recycle(PoolEnum poolEnum, Engine::GameObject* obj, float delay, Callback cb = nullptr);
    /// Parks the instance hidden at the end of its kind's list; destroys it when the kind has no
    /// list (never requested, or cleared since). Empty or destroyed objects are ignored.
    void RecycleObj(PoolEnum poolEnum, Engine::GameObject* obj, const Callback& cb = nullptr);
    /// Releases every instance still parented to the pool and forgets every list; configurations
    /// and templates stay, so each kind's next request makes a fresh batch.
    void Clear();

    /// The parked list of a kind, or nullptr while it has none.
    const ParkedList* Parked(PoolEnum type) const;

protected:
    /// Advances the trim timer by the scaled frame delta.
    void Update() override;

private:
    /// Destroys the newest parked instances of every list longer than its capacity.
    void Trim();
    /// The first request of a kind: Capacity − 1 parked and one handed out.
    void MakeBatch(PoolEnum type, const Callback& callback, const std::string& name);

    /// Seconds between trims.
    float deleteTime = 180.0f;
    std::map<PoolEnum, ParkedList> m_Pool;
    std::map<PoolEnum, PoolCfg> m_PoolConfig;
    std::map<PoolEnum, std::shared_ptr<Engine::Template>> m_CacheTemplate;
    TimeScript m_RecycleTime;
};

} // namespace VantaFramework
