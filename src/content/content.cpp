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
#include "content/zombie_body.h"
#include "data/tables/role_table.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/log.h"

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
    auto text = catalog.LoadNow<Engine::TextAsset>(kRoleTable);
    if (!text) return out;
    for (const Table::RoleTable& row : Table::ParseRoleTable(text->text(), kRoleTable)) out.emplace_back(row.ID, row.Res);
    catalog.Release(text.get());
    if (out.empty()) Engine::Log::Error(std::string("Content: ") + kRoleTable + " names no fighters; no bodies or portraits registered");
    return out;
}

void RegisterBattleObjects(Engine::AssetCatalog& catalog) {
    catalog.RegisterTemplate("Game/Obj_Grenade", BuildGrenade);
    catalog.RegisterTemplate("Game/Obj_Bullet_Blue", [] { return BuildBullet(PoolEnum::BulletBlue); });
    catalog.RegisterTemplate("Game/Obj_Bullet_Red", [] { return BuildBullet(PoolEnum::BulletRed); });
    catalog.RegisterTemplate("Game/Obj_BulletHit", BuildBulletHit);
    catalog.RegisterTemplate("Game/Obj_BulletShell", BuildBulletShell);
    catalog.RegisterTemplate("Game/Obj_Sound3D", BuildSound3D);
    catalog.RegisterTemplate("Game/Obj_JumpItem", BuildJumpItem);
    catalog.RegisterTemplate("UI/UIItem/Obj_ClickEffect", BuildClickEffect);
    catalog.RegisterTemplate("Game/Obj_C4Bomb", BuildC4Bomb);
    catalog.RegisterTemplate("Game/Obj_RPGAmmo", BuildRPGAmmo);
    catalog.RegisterTemplate("Effect/Eft_ExplosionRoundFire", BuildExplosionRoundFire);
    catalog.RegisterTemplate("Game/Obj_Item", BuildItem);
    catalog.RegisterTemplate("Game/Obj_FlagRed", [] { return BuildDroppedFlag(TeamType::Red); });
    catalog.RegisterTemplate("Game/Obj_FlagBlue", [] { return BuildDroppedFlag(TeamType::Blue); });
    for (const char* key : {"Effect/Eft_Coin", "Effect/Eft_Diamond", "Effect/CoinEffect", "Effect/DiamondEffect"}) {
        std::string name(key);
        catalog.RegisterTemplate(key, [name = name.substr(name.rfind('/') + 1)] { return BuildFlyEffect(name.c_str()); });
    }
}

} // namespace

void RegisterAll(Engine::AssetCatalog& catalog) {
    auto animators = std::make_shared<AnimatorLibrary>(catalog);
    auto skeletons = std::make_shared<SkeletonLibrary>(catalog);
    catalog.RegisterTemplateKind("arena", [animators](const nlohmann::json& doc) {
        return BuildArena(ReadArenaDocument(doc), *animators);
    });
    const auto fighters = Fighters(catalog);
    for (const auto& [roleID, res] : fighters) {
        // Copied by name: clang before 16 (the fuzzing build) cannot capture a structured binding.
        catalog.RegisterTemplate("Role/Role_" + res, [animators, skeletons, res = res] {
            return BuildFighterBody(res, *animators, *skeletons);
        });
    }
    RegisterRoleSpines(catalog, fighters, skeletons);
    catalog.RegisterTemplate("Role/Role_SmallZombie", [animators, skeletons] {
        return BuildSmallZombie(*animators, *skeletons);
    });
    catalog.RegisterTemplate("Role/Role_BigZombie", [animators, skeletons] {
        return BuildBigZombie(*animators, *skeletons);
    });
    RegisterBattleObjects(catalog);
    catalog.RegisterScene("Game", {BuildGameScene, {}});
}

} // namespace Scrapfur::Content
