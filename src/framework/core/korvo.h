#pragma once

#include "framework/asset/asset_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/event/event_manager.h"
#include "framework/net/net_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/timer/timer_manager.h"
#include "framework/ui/ui_manager.h"

namespace VantaFramework {

/// One place to reach every service; each accessor is that service's Instance(), made on first
/// use: Asset, UI, Audio, Event, Pool, Net and Timer.
class Korvo {
public:
    Korvo() = delete;

    static AssetManager* Asset() { return AssetManager::Instance(); }
    static UIManager* UI() { return UIManager::Instance(); }
    static AudioManager* Audio() { return AudioManager::Instance(); }
    static EventManager* Event() { return EventManager::Instance(); }
    static NetManager* Net() { return NetManager::Instance(); }
    static PoolManager* Pool() { return PoolManager::Instance(); }
    static TimerManager* Timer() { return TimerManager::Instance(); }
};

} // namespace VantaFramework
