#include "battle/arena/map_cfg.h"
#include "battle/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// The one place the controller reads the arena's MapCfg.
namespace Scrapfur {

bool GameManager::ReadArena(Engine::GameObject* map) {
    m_MapCfg = map->GetComponent<MapCfg>();
    if (!m_MapCfg) Engine::Log::Error("GameManager: the arena " + map->name() + " has no MapCfg");
    return static_cast<bool>(m_MapCfg);
}

namespace {

using Points = std::vector<Engine::Ref<Engine::Transform>>;

/// A point list of the arena, or an empty one before it has loaded.
const Points& PointsOf(const MapCfg* map, Points MapCfg::*list) {
    static const Points none;
    return map ? map->*list : none;
}

} // namespace

const Points& GameManager::RandomBornPoints() const { return PointsOf(m_MapCfg.get(), &MapCfg::randomBornPoint); }
const Points& GameManager::BlueBornPoints() const { return PointsOf(m_MapCfg.get(), &MapCfg::blueBornPoint); }
const Points& GameManager::RedBornPoints() const { return PointsOf(m_MapCfg.get(), &MapCfg::redBornPoint); }
const Points& GameManager::ZombieBornPoints() const { return PointsOf(m_MapCfg.get(), &MapCfg::ZombieBornPoints); }

Engine::Transform* GameManager::BombSite() const { return m_MapCfg ? m_MapCfg->bombPos.get() : nullptr; }

Engine::Transform* GameManager::FlagPos(TeamType teamType) const {
    if (!m_MapCfg) return nullptr;
    if (teamType == TeamType::Blue) return m_MapCfg->blueFlagPos.get();
    if (teamType == TeamType::Red) return m_MapCfg->redFlagPos.get();
    return nullptr;
}

Engine::Transform* GameManager::BasePos(TeamType teamType) const {
    if (!m_MapCfg) return nullptr;
    if (teamType == TeamType::Blue) return m_MapCfg->blueBasePos.get();
    if (teamType == TeamType::Red) return m_MapCfg->redBasePos.get();
    return nullptr;
}

Engine::Vector3 GameManager::RandomBornPoint(TeamType teamType) const {
    return m_MapCfg ? m_MapCfg->GetRandomBornPoint(teamType) : Engine::Vector3::zero();
}

void GameManager::PlayBombEffect() {
    if (m_MapCfg) m_MapCfg->PlayBombEffect();
}

} // namespace Scrapfur
