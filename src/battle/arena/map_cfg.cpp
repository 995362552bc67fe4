/*
 * Runs the arena's side of a match: mode props, timed item drops, spawn positions and the bomb's
 * fire. Awake switches on the prop of the current mode, so GameData::gameModelType must be set
 * before it. Update then drives the drops, which finish in a callback once the item template has
 * loaded.
 */
#include "battle/arena/map_cfg.h"

#include "battle/core/game_data.h"
#include "battle/core/match_access.h"
#include "battle/unit/item.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

namespace {

constexpr float kItemCreatedInterval = 10;
constexpr const char* kFireDeath = "FireDeath";

Engine::Vector3 PickPoint(const std::vector<Engine::Ref<Engine::Transform>>& points) {
    if (points.empty()) {
        Engine::Log::Error("MapCfg: the arena has no born points for this team");
        return Engine::Vector3::zero();
    }
    // The upper bound is exclusive: with 4 points the index runs from 0 to 3.
    const Engine::Ref<Engine::Transform>& point = points[Engine::Random::Range(0, static_cast<int>(points.size()))];
    return point ? point->position() : Engine::Vector3::zero();
}

bool MatchRunning() { return MatchAccess::Statue() == GameStatue::Running; }

} // namespace

void MapCfg::Awake() {
    // Replaces whatever interval the field held before.
    itemCreatedInterval = kItemCreatedInterval;
    if (GameData::gameModelType == GameModelType::Blast && bombPos) bombPos->gameObject()->SetActive(true);
    if (GameData::gameModelType == GameModelType::CaptureFlag && flag) flag->SetActive(true);
}

void MapCfg::Update() {
    if (!MatchRunning() || GameData::gameModelType == GameModelType::Grenades) return;
    const float now = Engine::Time::time();
    // lastCreateTime stands still while the match is not running, so a drop that came due
    // meanwhile happens on the first running frame.
    if (now <= lastCreateTime + itemCreatedInterval) return;
    CreateItem();
    // Also set when no point was free, so a full arena waits another whole interval before trying
    // again.
    lastCreateTime = now;
}

void MapCfg::CreateItem() {
    std::vector<Engine::Transform*> free;
    for (const Engine::Ref<Engine::Transform>& point : propPoint) {
        // A point with a child counts as occupied, which keeps items from piling up on one spot.
        if (Engine::Transform* t = point.get(); t && t->childCount() == 0) free.push_back(t);
    }
    if (free.empty()) return;
    Engine::Transform* point = free[Engine::Random::Range(0, static_cast<int>(free.size()))];
    // The load may finish after this map is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<MapCfg> self(this);
    VantaFramework::Korvo::Asset()->LoadTemplateAsync(kItemKey, point, [self](Engine::GameObject* item) {
        if (MapCfg* map = self.get(); map && item) map->OnItemLoaded(item);
    });
}

void MapCfg::OnItemLoaded(Engine::GameObject* item) {
    // The added 1 keeps UnlimitedAmmo in the draw, as the upper bound is exclusive.
    const auto kind = static_cast<ItemType>(
        Engine::Random::Range(static_cast<int>(ItemType::Enlarge), static_cast<int>(ItemType::UnlimitedAmmo) + 1));
    if (Item* pickUp = item->GetComponent<Item>()) pickUp->SetItemType(kind);
    else Engine::Log::Error(std::string("MapCfg: ") + kItemKey + " has no Item");
    item->transform()->SetLocalPosition(Engine::Vector3::zero());
    item->transform()->SetLocalScale(Engine::Vector3::one() * kItemScale);
}

Engine::Vector3 MapCfg::GetRandomBornPoint(TeamType teamType) const {
    switch (teamType) {
    case TeamType::Red: return PickPoint(redBornPoint);
    case TeamType::Blue: return PickPoint(blueBornPoint);
    case TeamType::None: return PickPoint(randomBornPoint);
    }
    // Reached only by a value outside the three teams, since each case above returns.
    Engine::Log::Error("错误的队伍类型:" + std::to_string(static_cast<int>(teamType)));
    return Engine::Vector3::zero();
}

void MapCfg::PlayBombEffect() {
    if (GameData::gameModelType != GameModelType::Blast) return;
    Engine::Transform* fire = bombPos ? bombPos->Find(kFireDeath) : nullptr;
    if (fire) fire->gameObject()->SetActive(true);
    else Engine::Log::Error("MapCfg: the arena has no BombPos/FireDeath");
}

} // namespace Scrapfur
