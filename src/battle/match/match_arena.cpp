/*
 * Gives the rest of the controller access to the arena's points without exposing whether an arena
 * is present. ReadArena stores the configuration once the map has loaded, and the getters look it
 * up on each call, falling back to an empty list, a null pointer or the zero vector.
 */
#include "battle/arena/map_cfg.h"
#include "battle/match/game_manager.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// The one place the controller reads the arena's MapCfg.
namespace Scrapfur {

bool GameManager::ReadArena(Engine::GameObject* map) {
    // The member is overwritten even when the component is absent. OnMapLoaded carries on
    // regardless of the result, and SetPosition then leaves the fighters where they were loaded.
    m_MapCfg = map->GetComponent<MapCfg>();
    if (!m_MapCfg) Engine::Log::Error("GameManager: the arena " + map->name() + " has no MapCfg");
    return static_cast<bool>(m_MapCfg);
}

const std::vector<Engine::Ref<Engine::Transform>>& GameManager::RandomBornPoints() const {
    // The getter returns a reference, so the fallback list must outlive the call; a plain local
    // would leave the caller with a dangling reference.
    static const std::vector<Engine::Ref<Engine::Transform>> none;
    return m_MapCfg ? m_MapCfg->randomBornPoint : none;
}

const std::vector<Engine::Ref<Engine::Transform>>& GameManager::BlueBornPoints() const {
    static const std::vector<Engine::Ref<Engine::Transform>> none;
    return m_MapCfg ? m_MapCfg->blueBornPoint : none;
}

const std::vector<Engine::Ref<Engine::Transform>>& GameManager::RedBornPoints() const {
    static const std::vector<Engine::Ref<Engine::Transform>> none;
    return m_MapCfg ? m_MapCfg->redBornPoint : none;
}

const std::vector<Engine::Ref<Engine::Transform>>& GameManager::ZombieBornPoints() const {
    static const std::vector<Engine::Ref<Engine::Transform>> none;
    return m_MapCfg ? m_MapCfg->ZombieBornPoints : none;
}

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
    // The zero vector can't be told apart from a real point at the origin, which is why
    // RebirthLater tests m_MapCfg before it moves a fighter.
    return m_MapCfg ? m_MapCfg->GetRandomBornPoint(teamType) : Engine::Vector3::zero();
}

void GameManager::PlayBombEffect() {
    if (m_MapCfg) m_MapCfg->PlayBombEffect();
}

} // namespace Scrapfur
