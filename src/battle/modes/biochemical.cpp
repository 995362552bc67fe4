/*
 * Runs the survival mode: one coroutine counts the seconds down, sends zombies in as it goes and
 * ends the match as won when the time is used up. Zombies come from the shared object pool, which
 * hands each one to a callback. Single and wave spawns both end in ActivateZombie, which places
 * the zombie and starts it. The callbacks hold the manager through a Ref, so one that finds it
 * gone does nothing.
 */
#include "battle/match/game_manager.h"

#include "battle/modes/mode_clock.h"
#include "battle/role/role.h"
#include "battle/zombie/zombie.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

namespace {

constexpr int kSurvivalSeconds = 120;
constexpr int kWaveAtCount = 30;
constexpr int kWaveMin = 5;
constexpr int kWaveMax = 10; // exclusive
constexpr float kBornSpreadX = 2.5f;
constexpr float kFloorSearch = 10.0f;
constexpr float kBelowFloor = 3.0f; // the zombie rises this far onto the floor

} // namespace

void GameManager::StartZombieModeCountDown() { StartRoutine(SurvivalClock()); }

Engine::Routine GameManager::SurvivalClock() {
    int count = kSurvivalSeconds;
    if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateZombieModeCountDown(count);
    ModeClock clock;
    while (true) {
        co_await Engine::NextFrame{};
        // Tested before the clock, so the match ends on the frame after the tick for 0 instead of
        // waiting another second. The ticks run from 120 down to 0 inclusive, 121 in all.
        if (count < 0) {
            Zombie_GameOver();
            co_return;
        }
        if (!clock.Advance()) continue;
        if (IBattleHud* hud = m_PlayUI.get()) hud->UpdateZombieModeCountDown(count);
        // One zombie at 120, 115 and so on down to 0, which makes 25. The one at 30 comes on top
        // of the wave.
        if (count % 5 == 0) CreateSingleZombie();
        if (count == kWaveAtCount) {
            if (IBattleHud* hud = m_PlayUI.get()) hud->ShowZombieWarning();
            CreateWaveZombie(kWaveMin, kWaveMax);
        }
        --count;
    }
}

void GameManager::Zombie_GameOver() {
    // A match that has already ended keeps its first result.
    if (gameStatue == GameStatue::End) return;
    gameStatue = GameStatue::End;
    std::vector<Role*> roles;
    for (const auto& r : roleList) roles.push_back(r.get());
    GameOver(roles, true, EndSurvivalClock);
}

namespace {

/// One of the arena's zombie points, with equal chance; the origin (with an error) without one.
Engine::Vector3 PickZombieBornPoint(const std::vector<Engine::Ref<Engine::Transform>>& points) {
    if (points.empty()) {
        Engine::Log::Error("GameManager: the arena has no zombie born points");
        return Engine::Vector3::zero();
    }
    const auto& point = points[Engine::Random::Range(0, static_cast<int>(points.size()))];
    return point ? point->position() : Engine::Vector3::zero();
}

} // namespace

void GameManager::CreateSingleZombie() {
    Engine::Vector3 bornPoint = PickZombieBornPoint(ZombieBornPoints());
    auto kind = Engine::Random::Range(0.0f, 1.0f) < 0.5f ? VantaFramework::PoolEnum::BigZombie
                                                         : VantaFramework::PoolEnum::SmallZombie;
    Engine::Ref<GameManager> self(this);
    VantaFramework::Korvo::Pool()->GetObj(kind, [self, bornPoint](Engine::GameObject* zombie) {
        if (GameManager* gm = self.get()) gm->ActivateZombie(zombie, bornPoint);
    });
}

void GameManager::CreateWaveZombie(int min, int max) {
    int n = Engine::Random::Range(min, max);
    // One point serves the whole wave; ActivateZombie then spreads the zombies sideways one by
    // one.
    Engine::Vector3 bornPoint = PickZombieBornPoint(ZombieBornPoints());
    Engine::Ref<GameManager> self(this);
    auto activate = [self, bornPoint](Engine::GameObject* zombie) {
        if (GameManager* gm = self.get()) gm->ActivateZombie(zombie, bornPoint);
    };
    for (int i = 0; i < n; ++i)
        VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::SmallZombie, activate,
                                              "SmallZombie_" + std::to_string(i));
    // One big zombie for each full five small ones: n is 5 to 9 with the present limits, so 7
    // gives 7 small and 7 / 5 = 1 big.
    if (n < 5) return;
    for (int i = 0; i < n / 5; ++i)
        VantaFramework::Korvo::Pool()->GetObj(VantaFramework::PoolEnum::BigZombie, activate,
                                              "BigZombie_" + std::to_string(i));
}

void GameManager::ActivateZombie(Engine::GameObject* zombieObj, Engine::Vector3 bornPoint) {
    if (!zombieObj) return;
    zombieObj->transform()->SetParent(roleRoot.get());
    Engine::Vector2 from{bornPoint.x + Engine::Random::Range(-kBornSpreadX, kBornSpreadX), bornPoint.y};
    Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(from, Engine::Vector2::down(), kFloorSearch, Engine::LayerMask::GetMask({"Ground"}));
    // With the floor found at y = 1 the zombie starts at y = -2. On a miss it takes the born point
    // itself, without the sideways offset.
    if (hit) zombieObj->transform()->SetPosition({hit.point.x, hit.point.y - kBelowFloor, 0});
    else zombieObj->transform()->SetPosition(bornPoint);
    Zombie* zombie = zombieObj->GetComponent<Zombie>();
    if (!zombie) {
        Engine::Log::Error("GameManager: the pooled object " + zombieObj->name() + " has no Zombie");
        return;
    }
    // A pooled zombie may have been used before: Init is for one not yet initialised, ReBorn for
    // one that comes back.
    if (!zombie->isInitialized) zombie->Init();
    else zombie->ReBorn();
}

} // namespace Scrapfur
