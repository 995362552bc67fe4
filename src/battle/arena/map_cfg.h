#pragma once

#include "battle/core/battle_enums.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The arena root: where fighters are born, where items appear, the bomb site, the flag
/// furniture and bases, and where zombies rise. Spawns an item every 10 s while the match runs.
/// Every transform and array is filled by the arena builder, in document order.
class MapCfg : public Engine::Component {
public:
    static constexpr const char* kItemKey = "Game/Obj_Item";
    static constexpr float kItemScale = 0.8f;

    /// Item spawn points; a point without children is free.
    std::vector<Engine::Ref<Engine::Transform>> propPoint;
    /// Team start and rebirth points; the blue ones also serve the zombie-survival players.
    std::vector<Engine::Ref<Engine::Transform>> blueBornPoint;
    std::vector<Engine::Ref<Engine::Transform>> redBornPoint;
    /// Start and rebirth points of fighters without a team.
    std::vector<Engine::Ref<Engine::Transform>> randomBornPoint;
    /// The bomb site: a trigger tagged "BombPos", inactive until the bomb mode.
    Engine::Ref<Engine::Transform> bombPos;
    /// The capture-the-flag furniture, inactive until that mode.
    Engine::Ref<Engine::GameObject> flag;
    /// Where a flag carrier of each team heads for.
    Engine::Ref<Engine::Transform> blueBasePos;
    Engine::Ref<Engine::Transform> redBasePos;
    /// Each team's flag area; its first child is that team's flag.
    Engine::Ref<Engine::Transform> blueFlagPos;
    Engine::Ref<Engine::Transform> redFlagPos;
    std::vector<Engine::Ref<Engine::Transform>> ZombieBornPoints;
    /// Game time of the last item spawn.
    float lastCreateTime = 0;
    /// Seconds between item spawns.
    float itemCreatedInterval = 0;

    /// A uniformly chosen point of the team's list (no team: the random list). Any other value is
    /// logged and gives the origin, as does an empty list.
    Engine::Vector3 GetRandomBornPoint(TeamType teamType) const;
    /// Shows the bomb blast (the bomb mode only).
    void PlayBombEffect();
    /// Loads an item onto a free spawn point picked with equal chance; nothing when none is free.
    void CreateItem();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnItemLoaded(Engine::GameObject* item);
};

} // namespace Scrapfur
