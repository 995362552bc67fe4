#pragma once

#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Testing {

/// A world whose catalogue has the game's content registered, with the shipped assets.
struct ContentWorld {
    ContentWorld() { Scrapfur::Content::RegisterAll(catalog()); }

    Engine::AssetCatalog& catalog() { return Engine::AssetCatalog::Of(world.world()); }

    /// A fresh instance of the template under `key`, or nullptr.
    Engine::GameObject* Make(const std::string& key) {
        auto made = catalog().LoadNow<Engine::Template>(key);
        return made ? made->Instantiate() : nullptr;
    }

    TestWorld world;
};

inline const std::vector<std::string>& ArenaNames() {
    static const std::vector<std::string> names{"Map1", "Map2", "Map3", "Map4", "Map5", "Map_Moon", "Map_Zombie"};
    return names;
}

/// The body suffixes of the shipped fighter table, in table order.
inline std::vector<std::string> FighterSuffixes() {
    std::ifstream in(Engine::AssetCatalog::DefaultRoot() / "Config/RoleTable.json");
    std::vector<std::string> out;
    for (const auto& row : nlohmann::json::parse(in)) out.push_back(row.at("Res").get<std::string>());
    return out;
}

/// Every template key the battle builds, with the name its root carries.
inline std::vector<std::pair<std::string, std::string>> BattleKeys() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const std::string& arena : ArenaNames()) keys.emplace_back("Map/" + arena, arena);
    for (const std::string& res : FighterSuffixes()) keys.emplace_back("Role/Role_" + res, "Role_" + res);
    for (const char* key : {"Role/Role_SmallZombie", "Role/Role_BigZombie", "Game/Obj_Grenade", "Game/Obj_Bullet_Blue",
                            "Game/Obj_Bullet_Red", "Game/Obj_BulletHit", "Game/Obj_BulletShell", "Game/Obj_Sound3D",
                            "Game/Obj_JumpItem", "UI/UIItem/Obj_ClickEffect", "Game/Obj_C4Bomb", "Game/Obj_RPGAmmo",
                            "Effect/Eft_ExplosionRoundFire", "Game/Obj_Item", "Game/Obj_FlagRed", "Game/Obj_FlagBlue",
                            "Effect/Eft_Coin", "Effect/Eft_Diamond", "Effect/CoinEffect", "Effect/DiamondEffect"}) {
        std::string k(key);
        keys.emplace_back(k, k.substr(k.rfind('/') + 1));
    }
    return keys;
}

/// The error lines captured so far.
inline std::vector<std::string> Errors(const Engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.level == Engine::LogLevel::Error) out.push_back(e.text);
    }
    return out;
}

} // namespace Testing
