#pragma once

#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/template.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "screens/screens.h"
#include "support/test_world.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Testing {

/// A world whose catalogue has the game's content registered, with the shipped assets, and the
/// screens' classes that the panel layouts name.
struct ContentWorld {
    ContentWorld() {
        Scrapfur::Content::RegisterAll(catalog());
        Scrapfur::RegisterScreens(world.world());
    }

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

/// A shipped table ("RoleTable") as JSON.
inline nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(Engine::AssetCatalog::DefaultRoot() / ("Config/" + name + ".json"));
    return nlohmann::json::parse(in);
}

/// The body suffixes of the shipped fighter table, in table order.
inline std::vector<std::string> FighterSuffixes() {
    std::vector<std::string> out;
    for (const auto& row : ReadTable("RoleTable")) out.push_back(row.at("Res").get<std::string>());
    return out;
}

/// An id written with two digits: 7 → "07".
inline std::string TwoDigits(int id) { return (id < 10 ? "0" : "") + std::to_string(id); }

/// The error lines captured so far.
inline std::vector<std::string> Errors(const Engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.level == Engine::LogLevel::Error) out.push_back(e.text);
    }
    return out;
}

} // namespace Testing
