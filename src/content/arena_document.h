#pragma once

#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Scrapfur::Content {

/// An arena document (assets/Map/<name>.prefab.json, docs/arena_format.md) read into plain values.
/// Every position is in arena coordinates: metres, y up, origin at the middle of the main floor.
struct ArenaDocument {
    struct Rect {
        Engine::Vector2 centre;
        Engine::Vector2 size;
        /// Degrees, counter-clockwise about the centre.
        float rotation = 0;
    };
    struct Art {
        Rect rect;
        std::string art;
    };
    struct Ground {
        Rect rect;
        /// "floor", "platform", "wall" or "bound" (drawn with nothing).
        std::string kind;
    };
    struct BombSite {
        Art site;
        Art fireDeath;
    };
    struct FlagArea {
        Art area;
        Art flag;
    };
    struct Flags {
        FlagArea blue;
        FlagArea red;
        Engine::Vector2 blueBase;
        Engine::Vector2 redBase;
    };
    struct Spring {
        /// Bottom centre, on a floor.
        Engine::Vector2 foot;
        Engine::Vector2 size;
        Engine::Vector2 forceDir;
        float force = 0;
        std::string art;
    };
    struct Platform {
        Art start;
        /// Unit direction of travel in the world.
        Engine::Vector2 axis;
        float moveSpeed = 0;
        float effectorSpeed = 0;
    };
    struct Bird {
        Art start;
        float moveSpeed = 0;
        Engine::Vector2 moveRange;
    };
    struct Cloud {
        Art start;
        Engine::Vector2 moveSpeedRange;
        Engine::Vector2 moveRangeX;
        Engine::Vector2 moveRangeY;
    };
    struct Windmill {
        Engine::Vector2 hub;
        float towerHeight = 0;
        float vaneSize = 0;
        float rotateSpeed = 0;
        std::string towerArt;
        std::string vaneArt;
    };
    struct Crate {
        /// Bottom centre, on a floor.
        Engine::Vector2 foot;
        float size = 0;
        std::string art;
        std::string debrisArt;
    };
    struct Parallax {
        std::string art;
        float ratio = 0;
        int order = 0;
        float y = 0;
        Engine::Vector2 size;
    };

    std::string name;
    std::string theme;
    std::string floorArt;
    std::string platformArt;
    std::string wallArt;
    std::vector<Engine::Vector2> outline;
    std::vector<Ground> ground;
    std::vector<Rect> jumpAreas;
    std::vector<Engine::Vector2> propPoints;
    std::vector<Engine::Vector2> randomBornPoints;
    std::vector<Engine::Vector2> blueBornPoints;
    std::vector<Engine::Vector2> redBornPoints;
    std::vector<Engine::Vector2> zombieBornPoints;
    std::optional<BombSite> bombSite;
    std::optional<Flags> flag;
    std::vector<Spring> springs;
    std::vector<Platform> platforms;
    std::vector<Bird> birds;
    std::vector<Cloud> clouds;
    std::vector<Windmill> windmills;
    std::vector<Crate> crates;
    std::vector<Parallax> parallax;

    /// The art key a ground piece is drawn with; empty for a bound.
    const std::string& ArtOf(const Ground& piece) const;
};

/// Reads a document. A missing or mistyped field throws std::runtime_error naming the document
/// and the field ("Map1: ground[3].width: expected a number"); unknown keys are logged and ignored.
ArenaDocument ReadArenaDocument(const nlohmann::json& doc);

} // namespace Scrapfur::Content
