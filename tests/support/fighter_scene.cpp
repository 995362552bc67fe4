/*
 * Assembles a running match in memory for tests. The constructor starts the save, registers the
 * content and wires a match controller to its roots and HUD; tests then add ground and fighters
 * and step frames. The save run owns the world, so the raw pointers handed out are usable only
 * while the scene lives.
 */
#include "support/fighter_scene.h"

#include "battle/core/game_data.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "framework/core/korvo.h"

#include <string>

namespace Testing {

using Engine::GameObject;

Scrapfur::RoleData MakeRoleData(bool isPlayer, Scrapfur::TeamType team, int weaponIndex) {
    Scrapfur::RoleData data;
    // Build a FighterScene first, since its constructor initialises DataMgr. If fighter 1 is not
    // found, roleTable keeps its default value.
    if (const auto* fighter = Scrapfur::DataMgr::role().GetRoleTable(1)) data.roleTable = *fighter;
    data.userName = isPlayer ? "player" : "bot";
    data.isPlayer = isPlayer;
    data.weaponIndex = weaponIndex;
    data.teamType = team;
    return data;
}

FighterScene::FighterScene(Scrapfur::GameModelType mode) {
    m_Run.Start();
    Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world()));
    // The mode is set before the manager component is added, so the manager never exists under
    // another mode.
    GameData::SetMode(mode);
    GameObject* controller = GameObject::Create("GameManager");
    match = controller->AddComponent<Scrapfur::GameManager>();
    match->mapRoot = GameObject::Create("MapRoot", controller->transform())->transform();
    match->roleRoot = GameObject::Create("RoleRoot", controller->transform())->transform();
    hud = GameObject::Create("Hud", controller->transform())->AddComponent<Scrapfur::HeadlessHud>();
    match->m_PlayUI = hud;
    match->gameStatue = Scrapfur::GameStatue::Running;
}

FighterScene::~FighterScene() = default;

GameObject* FighterScene::AddGround(Engine::Vector2 center, Engine::Vector2 size, std::string_view tag) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
    ground->SetTag(std::string(tag));
    ground->transform()->SetPosition(center);
    ground->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    return ground;
}

Scrapfur::Role* FighterScene::AddFighter(const Scrapfur::RoleData& data, Engine::Vector2 feet) {
    auto body = Engine::AssetCatalog::Of(world()).LoadNow<Engine::Template>("Role/Role_" + data.roleTable.Res);
    GameObject* go = body ? body->Instantiate(match->roleRoot.get()) : nullptr;
    auto* role = go ? go->GetComponent<Scrapfur::Role>() : nullptr;
    // A missing template and a body without a Role both end here, so callers must check for
    // nullptr.
    if (!role) return nullptr;
    // Placed before Init, so initialisation already sees the final position.
    go->transform()->SetPosition(feet);
    role->Init(data);
    role->InitUI();
    return role;
}

void FighterScene::UsePools() {
    VantaFramework::Korvo::Pool()->Init();
    // The two frames let the loads begun by Init finish before a test uses the pools.
    Step(2);
}

} // namespace Testing
