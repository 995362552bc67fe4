/*
 * Builds the arenas from their JSON documents and compares the resulting objects with the same
 * documents parsed raw, so a piece lost or reordered on the way shows up. A physics run then drops
 * fighters on the born points to prove that the ground is really under them. The last tests build
 * no objects: they spoil or extend a good document in memory, hand it to ReadArenaDocument and
 * check the exact error or warning it gives.
 */
#include "content_world.h"

#include "battle/arena/flag_tag.h"
#include "battle/arena/map_cfg.h"
#include "battle/role/role.h"
#include "content/arena_document.h"
#include "engine/object/transform.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Scrapfur::MapCfg;
using Scrapfur::TeamType;

// Both halves are needed: string order lets Map1 to Map4 through and stops Map5, while the length
// stops longer names. Map10, for one, sorts before Map4 but has five characters.
bool HasBombSite(const std::string& arena) { return arena <= "Map4" && arena.size() == 4; }
// Four characters means Map and one more, so Map5 has flags and Map_Zombie has none.
bool HasFlags(const std::string& arena) { return arena.size() == 4; }

// Parses the file directly, without ReadArenaDocument, so that the expected values do not come
// from the code under test. A file that cannot be opened makes the parser throw.
nlohmann::json Document(const std::string& arena) {
    std::ifstream in(Engine::AssetCatalog::DefaultRoot() / ("Map/" + arena + ".prefab.json"));
    return nlohmann::json::parse(in);
}

TEST(ArenaContentTest, EachArenaBuildsItsPointsSitesAndFlags) {
    Testing::ContentWorld content;
    for (const std::string& arena : Testing::ArenaNames()) {
        SCOPED_TRACE(arena);
        const nlohmann::json doc = Document(arena);
        GameObject* root = content.Make("Map/" + arena);
        ASSERT_NE(root, nullptr);
        auto* map = root->GetComponent<MapCfg>();
        ASSERT_NE(map, nullptr);
        EXPECT_GE(map->randomBornPoint.size(), 6u);
        EXPECT_GE(map->blueBornPoint.size(), 3u);
        EXPECT_GE(map->redBornPoint.size(), 3u);
        EXPECT_EQ(map->propPoint.size(), doc["propPoints"].size());
        EXPECT_EQ(map->randomBornPoint.size(), doc["randomBornPoints"].size());
        EXPECT_EQ(map->ZombieBornPoints.size(), doc["zombieBornPoints"].size());
        EXPECT_EQ(!map->ZombieBornPoints.empty(), arena == "Map_Zombie");
        // Lists keep document order: the i-th blue point is where the i-th blue fighter starts.
        for (size_t i = 0; i < map->blueBornPoint.size(); ++i) {
            // The document's numbers are narrowed to float before the comparison, so both sides
            // round alike and can be compared exactly.
            EXPECT_EQ(Vector2(map->blueBornPoint[i]->position()),
                      (Vector2{doc["blueBornPoints"][i][0].get<float>(), doc["blueBornPoints"][i][1].get<float>()}));
        }

        auto* outline = root->GetComponent<Engine::PolygonCollider2D>();
        ASSERT_NE(outline, nullptr);
        // The outline sits on the arena's root and encloses space fighters move in, so it must be
        // a trigger; a solid shape there would push against them.
        EXPECT_TRUE(outline->isTrigger());
        EXPECT_EQ(root->layer(), Engine::LayerMask::NameToLayer("NoCollision"));

        EXPECT_EQ(static_cast<bool>(map->bombPos), HasBombSite(arena));
        // The path lookup has to find the fire although it starts switched off, as the checks
        // below require.
        Transform* fire = root->transform()->Find("BombPos/FireDeath");
        EXPECT_EQ(fire != nullptr, HasBombSite(arena));
        if (map->bombPos) {
            EXPECT_EQ(map->bombPos->gameObject()->tag(), "BombPos");
            EXPECT_FALSE(map->bombPos->gameObject()->activeSelf());
            EXPECT_TRUE(map->bombPos->GetComponent<Engine::BoxCollider2D>()->isTrigger());
            ASSERT_NE(fire, nullptr);
            EXPECT_FALSE(fire->gameObject()->activeSelf());
        }

        EXPECT_EQ(static_cast<bool>(map->flag), HasFlags(arena));
        // Arenas without flags are done here, so a check added below this line runs only for
        // arenas that have them.
        if (!map->flag) continue;
        EXPECT_FALSE(map->flag->activeSelf());
        for (auto [area, team] :
             {std::pair{map->blueFlagPos.get(), TeamType::Blue}, std::pair{map->redFlagPos.get(), TeamType::Red}}) {
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->gameObject()->tag(), "FlagPos");
            EXPECT_EQ(area->GetComponent<Scrapfur::FlagTag>()->teamType, team);
            // The flag is fetched as child 0, so it has to come before whatever else the area
            // holds.
            ASSERT_GE(area->childCount(), 1);
            Transform* flag = area->GetChild(0);
            EXPECT_EQ(flag->gameObject()->tag(), "Flag");
            EXPECT_EQ(flag->GetComponent<Scrapfur::FlagTag>()->teamType, team);
        }
        ASSERT_TRUE(map->blueBasePos && map->redBasePos);
        // Blue defends the left side of x = 0 and red the right.
        EXPECT_LT(map->blueBasePos->position().x, 0);
        EXPECT_GT(map->redBasePos->position().x, 0);
    }
}

TEST(ArenaContentTest, GroundIsSolidAndUntaggedAndMarkersAreTriggersThatBlockNothing) {
    Testing::ContentWorld content;
    const int ground = Engine::LayerMask::NameToLayer("Ground");
    const int trigger = Engine::LayerMask::NameToLayer("Trigger");
    for (const std::string& arena : Testing::ArenaNames()) {
        SCOPED_TRACE(arena);
        GameObject* root = content.Make("Map/" + arena);
        ASSERT_NE(root, nullptr);
        // Bomb sites and flags start inactive, so inactive children are asked for too; otherwise
        // their colliders would go unchecked.
        for (Engine::Collider2D* c : root->GetComponentsInChildren<Engine::Collider2D>(true)) {
            GameObject* go = c->gameObject();
            const std::string& tag = go->tag();
            if (go == root) continue; // the outline
            // Each collider falls into one of three groups: a trigger marker, solid ground, or
            // debris that is still disabled. Anything else fails the debris layer check.
            if (c->isTrigger()) {
                EXPECT_EQ(go->layer(), trigger) << go->name();
                EXPECT_TRUE(tag == "JumpArea" || tag == "BombPos" || tag == "FlagPos" || tag == "Flag" || tag == "Bird")
                    << go->name() << " " << tag;
            } else if (go->layer() == ground) {
                EXPECT_TRUE(tag == "Untagged" || tag == "Box") << go->name() << " " << tag;
            } else {
                EXPECT_EQ(go->layer(), Engine::LayerMask::NameToLayer("Debris")) << go->name();
                EXPECT_FALSE(c->enabled()) << "debris waits for its crate to break";
            }
        }
        // One direct child per entry of the ground list, so other solid pieces have to hang
        // elsewhere in the arena.
        EXPECT_EQ(root->transform()->Find("Ground")->childCount(), static_cast<int>(Document(arena)["ground"].size()));
    }
}

/// Feet positions of every born point of an arena.
std::vector<Vector3> BornPoints(const MapCfg& map) {
    std::vector<Vector3> out;
    // The order sets the number in the failure messages below. With six random points and three
    // blue ones, point 7 is the second blue point.
    for (const auto* list : {&map.randomBornPoint, &map.blueBornPoint, &map.redBornPoint}) {
        for (const auto& point : *list) out.push_back(point->position());
    }
    return out;
}

TEST(ArenaContentTest, AFighterDroppedOnEveryBornPointComesToRestOnTheGround) {
    for (const std::string& arena : Testing::ArenaNames()) {
        SCOPED_TRACE(arena);
        // A new world for each arena, so that fighters cannot land on ground left over from the
        // previous one.
        Testing::ContentWorld content;
        GameObject* root = content.Make("Map/" + arena);
        ASSERT_NE(root, nullptr);
        const std::vector<Vector3> points = BornPoints(*root->GetComponent<MapCfg>());
        std::vector<Scrapfur::Role*> fighters;
        for (const Vector3& p : points) {
            GameObject* body = content.Make("Role/Role_Fox");
            // Half a unit above the point, so the fighter has to fall and be caught; started at
            // the point itself, missing ground would be less plain.
            body->transform()->SetPosition(p + Vector3{0, 0.5f, 0});
            fighters.push_back(body->GetComponent<Scrapfur::Role>());
        }
        content.world.StepSeconds(1.5);
        for (size_t i = 0; i < points.size(); ++i) {
            Scrapfur::Role* role = fighters[i];
            const Vector3 feet = role->transform()->position();
            // Sideways drift means the fighter slid or was pushed, by a wall or by a neighbour
            // dropped at the same time.
            EXPECT_NEAR(feet.x, points[i].x, 0.01f) << "point " << i;
            EXPECT_NEAR(feet.y, points[i].y, 0.05f) << "point " << i;
            EXPECT_NEAR(role->rigid->velocity().y, 0, 0.05f) << "point " << i;
            // The ray starts 0.05 above the feet so that it does not begin inside the ground, and
            // reaches 0.15 below them. The mask keeps it to the Ground layer.
            Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(Vector2(feet) + Vector2{0, 0.05f}, {0, -1}, 0.2f,
                                                                  Engine::LayerMask::GetMask({"Ground"}));
            ASSERT_NE(hit.collider, nullptr) << "point " << i;
            // Box is also a valid tag for ground, but a born point must not rest on such a piece.
            EXPECT_EQ(hit.collider->gameObject()->tag(), "Untagged") << "point " << i;
        }
    }
}

TEST(ArenaContentTest, ABadDocumentIsRefusedNamingTheField) {
    // One spoiled field and the whole message expected for it, path included.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        const char* message;
    };
    // Indices such as ground[3] rely on Map1 having those entries: indexing past the end of a JSON
    // array would add nulls and change the error. The large numbers test different limits. 3e19
    // fits a float and fails on range alone, while 1e300 fits only a double, so the range has to
    // be checked before narrowing.
    const std::vector<Case> cases{
        {"missing list", [](nlohmann::json& d) { d.erase("ground"); }, "arena Map1: missing \"ground\""},
        {"mistyped number", [](nlohmann::json& d) { d["ground"][3]["width"] = "wide"; },
         "arena Map1: ground[3].width: expected a number"},
        {"flat piece", [](nlohmann::json& d) { d["jumpAreas"][0]["height"] = 0; },
         "arena Map1: jumpAreas[0].height: expected a number from 0.01 to 400"},
        {"wall wider than the world", [](nlohmann::json& d) { d["ground"][0]["width"] = 3e19; },
         "arena Map1: ground[0].width: expected a number from 0.01 to 400"},
        {"beyond a float", [](nlohmann::json& d) { d["ground"][1]["x"] = 1e300; },
         "arena Map1: ground[1].x: expected a number from -200 to 200"},
        {"born point far away", [](nlohmann::json& d) { d["randomBornPoints"][0][1] = -5000; },
         "arena Map1: randomBornPoints[0][1]: expected a number from -200 to 200"},
        {"speck of a crate",
         [](nlohmann::json& d) {
             // Replaces the list with one complete crate, so its size is the only fault and the
             // index is 0 whatever Map1 holds. The size is above zero, so a check for positive
             // numbers alone would pass it.
             d["crates"] = {{{"x", 0}, {"y", 0}, {"size", 1e-30}, {"art", "a"}, {"debrisArt", "b"}}};
         },
         "arena Map1: crates[0].size: expected a number from 0.01 to 400"},
        {"spring throwing at light speed", [](nlohmann::json& d) { d["springs"][0]["force"] = 3e8; },
         "arena Map1: springs[0].force: expected a number from 0.01 to 100"},
        {"spinning platform", [](nlohmann::json& d) { d["ground"][2]["rotation"] = 1e9; },
         "arena Map1: ground[2].rotation: expected a number from -360 to 360"},
        {"outline of a thousand corners",
         [](nlohmann::json& d) {
             // Every added corner lies within range, from 0 to 9.99 across, which leaves the
             // number of entries as the only fault.
             for (int i = 0; i < 1000; ++i) d["outline"].push_back({i * 0.01, -1});
         },
         "arena Map1: outline: expected at most 64 entries"},
        {"drawing order out of range", [](nlohmann::json& d) { d["parallax"][0]["order"] = 1e20; },
         "arena Map1: parallax[0].order: expected a whole number from -32767 to 32767"},
        {"bad point",
         [](nlohmann::json& d) {
             // The third number must be refused rather than dropped.
             d["blueBornPoints"][1] = {1, 2, 3};
         },
         "arena Map1: blueBornPoints[1]: expected a pair [a, b]"},
        {"unknown kind", [](nlohmann::json& d) { d["ground"][0]["kind"] = "lava"; },
         "arena Map1: ground[0].kind: expected floor, platform, wall or bound"},
        {"short outline",
         [](nlohmann::json& d) {
             // Erasing index 0 twice removes the first two points, as the rest move up. The
             // message comes only if fewer than three remain, so Map1's outline may have four
             // points at most.
             d["outline"].erase(0);
             d["outline"].erase(0);
         },
         "arena Map1: outline: expected at least 3 points"},
        {"flag without its flag", [](nlohmann::json& d) { d["flag"]["redFlagPos"].erase("flag"); },
         "arena Map1: flag.redFlagPos: missing \"flag\""},
        {"null pair", [](nlohmann::json& d) { d["clouds"][0]["moveRangeX"] = nullptr; },
         "arena Map1: clouds[0].moveRangeX: expected a pair [a, b]"},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, so that one fault does not hide the next.
        nlohmann::json doc = Document("Map1");
        c.spoil(doc);
        try {
            // Only std::runtime_error is caught below. The JSON library's own exceptions do not
            // derive from it, so a type error that slips through the reader's checks fails the
            // test.
            Scrapfur::Content::ReadArenaDocument(doc);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

TEST(ArenaContentTest, UnknownKeysAreLoggedAndIgnored) {
    nlohmann::json doc = Document("Map2");
    doc["weather"] = "rain";
    doc["springs"][0]["colour"] = "red";
    // Has to exist before the document is read, or the warnings would be missed.
    Engine::LogCapture log;
    Scrapfur::Content::ArenaDocument read = Scrapfur::Content::ReadArenaDocument(doc);
    // The spring with the unknown key is still kept; only the key is dropped.
    EXPECT_EQ(read.springs.size(), doc["springs"].size());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "arena Map2: weather: unknown key ignored"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "arena Map2: springs[0].colour: unknown key ignored"));
}

} // namespace
