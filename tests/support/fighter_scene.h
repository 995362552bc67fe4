#pragma once

#include "battle/core/battle_enums.h"
#include "battle/core/role_data.h"
#include "engine/core/math.h"
#include "support/save_run.h"

#include <string_view>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Scrapfur {
class GameManager;
class HeadlessHud;
class Role;
} // namespace Scrapfur

namespace Testing {

/// A participant with fighter 1 and the given gun.
Scrapfur::RoleData MakeRoleData(bool isPlayer, Scrapfur::TeamType team, int weaponIndex = 1);

/// A small match scene over a fresh save with the shipped tables and the game's templates: a match
/// controller in the Running state with a headless HUD, in the given mode, and whatever ground and
/// fighters a test adds.
class FighterScene {
public:
    explicit FighterScene(Scrapfur::GameModelType mode = Scrapfur::GameModelType::Team);
    ~FighterScene();
    FighterScene(const FighterScene&) = delete;
    FighterScene& operator=(const FighterScene&) = delete;

    Engine::World& world() { return m_Run.world().world(); }
    void Step(int frames = 1) { m_Run.world().Step(frames); }
    void StepSeconds(double seconds) { m_Run.world().StepSeconds(seconds); }

    /// A static box on the "Ground" layer.
    Engine::GameObject* AddGround(Engine::Vector2 center, Engine::Vector2 size, std::string_view tag = "Untagged");
    /// The fighter body of `data`'s fighter kind ("Role/Role_" + Res) with its feet at `feet`,
    /// initialised with `data` and given its health bar.
    Scrapfur::Role* AddFighter(const Scrapfur::RoleData& data, Engine::Vector2 feet);
    /// Configures the pools and waits for their templates to load.
    void UsePools();

    Scrapfur::GameManager* match = nullptr;
    Scrapfur::HeadlessHud* hud = nullptr;

private:
    SaveRun m_Run;
};

} // namespace Testing
