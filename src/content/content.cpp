/*
 * Registers the game's code-built content with an asset catalogue: arenas, fighter and zombie
 * bodies, battle objects, UI effects, panels and scenes. RegisterAllWith creates the animator and
 * skeleton libraries, reads the fighter table once, then hands the catalogue builder functions
 * under the paths they are asked for by. The libraries come first because the arena and body
 * builders capture them.
 */
#include "content/content.h"

#include "content/animator_library.h"
#include "content/arena_builder.h"
#include "content/battle_effects.h"
#include "content/battle_objects.h"
#include "content/fighter_body.h"
#include "content/game_scene.h"
#include "content/pickups.h"
#include "content/role_spine.h"
#include "content/skeleton_library.h"
#include "content/ui_effects.h"
#include "content/zombie_body.h"
#include "data/tables/role_table.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/log.h"
#include "framework/ui/layout/panel_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scrapfur::Content {

namespace {

using VantaFramework::PoolEnum;

constexpr const char* kRoleTable = "Config/RoleTable";

/// The ids and body suffixes of the fighter table; none (logged) when it cannot be read.
std::vector<std::pair<int, std::string>> Fighters(Engine::AssetCatalog& catalog) {
    std::vector<std::pair<int, std::string>> out;
    // A failed load returns before the error below, so that message means the table was loaded but
    // yielded no rows.
    auto text = catalog.LoadNow<Engine::TextAsset>(kRoleTable);
    if (!text) return out;
    for (const Table::RoleTable& row : Table::ParseRoleTable(text->text(), kRoleTable))
        out.emplace_back(row.ID, row.Res);
    // Released after the loop, once the ids and suffixes have been copied into out and the text is
    // no longer needed.
    catalog.Release(text.get());
    if (out.empty())
        Engine::Log::Error(std::string("Content: ") + kRoleTable +
                           " names no fighters; no bodies or portraits registered");
    return out;
}

/// A scene of nothing but what the kept objects bring.
void BuildBareScene() {}

void RegisterBattleObjects(Engine::AssetCatalog& catalog) {
    catalog.RegisterTemplate("Game/Obj_Grenade", BuildGrenade);
    // The lambda fixes the argument, since a template builder takes none. The pool must match the
    // path's colour: BuildBullet picks the object's name and tracer from it and stores it in the
    // bullet.
    catalog.RegisterTemplate("Game/Obj_Bullet_Blue", [] { return BuildBullet(PoolEnum::BulletBlue); });
    catalog.RegisterTemplate("Game/Obj_Bullet_Red", [] { return BuildBullet(PoolEnum::BulletRed); });
    catalog.RegisterTemplate("Game/Obj_BulletHit", BuildBulletHit);
    catalog.RegisterTemplate("Game/Obj_BulletShell", BuildBulletShell);
    catalog.RegisterTemplate("Game/Obj_Sound3D", BuildSound3D);
    catalog.RegisterTemplate("Game/Obj_JumpItem", BuildJumpItem);
    catalog.RegisterTemplate("Game/Obj_C4Bomb", BuildC4Bomb);
    catalog.RegisterTemplate("Game/Obj_RPGAmmo", BuildRPGAmmo);
    catalog.RegisterTemplate("Effect/Eft_ExplosionRoundFire", BuildExplosionRoundFire);
    catalog.RegisterTemplate("Game/Obj_Item", BuildItem);
    catalog.RegisterTemplate("Game/Obj_FlagRed", [] { return BuildDroppedFlag(TeamType::Red); });
    catalog.RegisterTemplate("Game/Obj_FlagBlue", [] { return BuildDroppedFlag(TeamType::Blue); });
}

} // namespace

void RegisterAllWith(Engine::AssetCatalog& catalog, const FlowScenes& flow) {
    // Shared ownership, because the builders registered below outlive this call; their captured
    // copies keep the libraries alive, where references to these locals would dangle.
    auto animators = std::make_shared<AnimatorLibrary>(catalog);
    auto skeletons = std::make_shared<SkeletonLibrary>(catalog);
    // Registered as a kind, not a path: the builder receives the JSON document, so one
    // registration serves different arenas.
    catalog.RegisterTemplateKind(
        "arena", [animators](const nlohmann::json& doc) { return BuildArena(ReadArenaDocument(doc), *animators); });
    const auto fighters = Fighters(catalog);
    // A suffix of Fox would give the path Role/Role_Fox. With an empty table the loop adds nothing
    // and the registrations after it still run.
    for (const auto& [roleID, res] : fighters) {
        // Copied by name: clang before 16 (the fuzzing build) cannot capture a structured binding.
        catalog.RegisterTemplate("Role/Role_" + res, [animators, skeletons, res = res] {
            return BuildFighterBody(res, *animators, *skeletons);
        });
    }
    RegisterRoleSpines(catalog, fighters, skeletons);
    catalog.RegisterTemplate("Role/Role_SmallZombie",
                             [animators, skeletons] { return BuildSmallZombie(*animators, *skeletons); });
    catalog.RegisterTemplate("Role/Role_BigZombie",
                             [animators, skeletons] { return BuildBigZombie(*animators, *skeletons); });
    RegisterBattleObjects(catalog);
    RegisterUIEffects(catalog, skeletons);
    VantaFramework::RegisterPanelTemplates(catalog);
    catalog.RegisterScene("Game", {BuildGameScene, {}});
    // An unset launch or home builder falls back to the bare scene, so both scene names are
    // registered either way.
    catalog.RegisterScene("Launch", {flow.launch ? flow.launch : BuildBareScene, {}});
    catalog.RegisterScene("Home", {flow.home ? flow.home : BuildBareScene, {}});
}

void RegisterAll(Engine::AssetCatalog& catalog) { RegisterAllWith(catalog, {}); }

} // namespace Scrapfur::Content
