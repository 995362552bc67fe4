/*
 * Turns the plain values of an arena document into a tree of game objects. BuildArena makes the
 * root and passes its transform to helpers that hang the ground, points, bomb site and flags below
 * it. The transforms and the flag group that are needed after building are written into the root's
 * MapCfg, which is why that component is added before those helpers run. The bomb site and the
 * flags are built only when the document has them, and both start inactive.
 */
#include "content/arena_builder.h"

#include "battle/arena/flag_tag.h"
#include "battle/arena/map_cfg.h"
#include "content/arena_props.h"
#include "content/art_hint.h"
#include "content/object_tree.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"

#include <string>
#include <vector>

namespace Scrapfur::Content {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using Rect = ArenaDocument::Rect;

/// A box collider of the rectangle on a new child placed at its centre.
GameObject* BoxAt(Transform* parent, std::string name, const Rect& rect, const char* layer, bool trigger) {
    GameObject* go = ChildAt(parent, std::move(name), rect.centre);
    go->transform()->SetLocalEulerAngles({0, 0, rect.rotation});
    go->SetLayer(Layer(layer));
    AddBox(go, rect.size, trigger);
    return go;
}

// A box that detects overlaps without blocking movement; the tag is what tells jump areas, bomb
// site, flag areas and flags apart, since they share one layer.
GameObject* Trigger(Transform* parent, std::string name, const Rect& rect, const char* tag) {
    GameObject* go = BoxAt(parent, std::move(name), rect, "Trigger", true);
    go->SetTag(tag);
    return go;
}

// Keeps the order of the document, so out[i] belongs to points[i]; an empty list gives an empty
// vector.
std::vector<Engine::Ref<Transform>> PointGroup(Transform* root, const char* group, const char* point,
                                               const std::vector<Vector2>& points) {
    Transform* parent = Child(root, group)->transform();
    std::vector<Engine::Ref<Transform>> out;
    for (size_t i = 0; i < points.size(); ++i)
        out.emplace_back(ChildAt(parent, Numbered(point, i), points[i])->transform());
    return out;
}

void BuildGround(const ArenaDocument& doc, Transform* root) {
    Transform* group = Child(root, "Ground")->transform();
    for (size_t i = 0; i < doc.ground.size(); ++i) {
        const ArenaDocument::Ground& piece = doc.ground[i];
        // The index runs over the whole list, not per kind: a wall listed after two floors gets
        // index 2, not 0.
        GameObject* go = BoxAt(group, Numbered(piece.kind, i), piece.rect, "Ground", false);
        const std::string& art = doc.ArtOf(piece);
        // A bound has no art key, so it keeps its solid collider and is not drawn.
        if (!art.empty()) {
            AddArt(go, art, SortingLayer::Map, piece.kind == "platform" ? MapOrder::Platform : MapOrder::Ground,
                   piece.rect.size);
        }
    }
    Transform* jumps = Child(root, "JumpAreas")->transform();
    for (size_t i = 0; i < doc.jumpAreas.size(); ++i)
        Trigger(jumps, Numbered("JumpArea", i), doc.jumpAreas[i], "JumpArea");
}

void BuildBombSite(const ArenaDocument::BombSite& site, Transform* root, MapCfg& map) {
    GameObject* bombPos = Trigger(root, "BombPos", site.site.rect, "BombPos");
    AddArt(bombPos, site.site.art, SortingLayer::Map, MapOrder::Marker, site.site.rect.size);
    GameObject* fire = ChildAt(bombPos->transform(), "FireDeath", site.fireDeath.rect.centre);
    AddArt(fire, site.fireDeath.art, SortingLayer::Map, MapOrder::Marker, site.fireDeath.rect.size);
    // Switched off separately from the site, so activating the site alone leaves the fire off.
    fire->SetActive(false);
    bombPos->SetActive(false);
    map.bombPos = bombPos->transform();
}

/// A team's flag area with its flag as the first child.
Transform* FlagArea(Transform* parent, const ArenaDocument::FlagArea& def, const char* side, TeamType team) {
    GameObject* area = Trigger(parent, std::string(side) + "FlagPos", def.area.rect, "FlagPos");
    area->AddComponent<FlagTag>()->teamType = team;
    // Created before any art is added to the area, which keeps the flag the first child even if
    // the art becomes a child as well. Area and flag carry the same team.
    GameObject* flag = Trigger(area->transform(), std::string(side) + "Flag", def.flag.rect, "Flag");
    flag->AddComponent<FlagTag>()->teamType = team;
    AddArt(flag, def.flag.art, SortingLayer::Map, MapOrder::Marker, def.flag.rect.size);
    AddArt(area, def.area.art, SortingLayer::Map, MapOrder::Marker, def.area.rect.size);
    return area->transform();
}

void BuildFlags(const ArenaDocument::Flags& flags, Transform* root, MapCfg& map) {
    GameObject* furniture = Child(root, "Flag");
    Transform* t = furniture->transform();
    map.blueFlagPos = FlagArea(t, flags.blue, "Blue", TeamType::Blue);
    map.redFlagPos = FlagArea(t, flags.red, "Red", TeamType::Red);
    map.blueBasePos = ChildAt(t, "BlueBasePos", flags.blueBase)->transform();
    map.redBasePos = ChildAt(t, "RedBasePos", flags.redBase)->transform();
    // One switch on the parent covers both flag areas and both bases; map.flag below is the handle
    // for turning them on together.
    furniture->SetActive(false);
    map.flag = furniture;
}

} // namespace

GameObject* BuildArena(const ArenaDocument& doc, AnimatorLibrary& animators) {
    GameObject* root = GameObject::Create(doc.name);
    Transform* t = root->transform();
    // The outline only confines the camera: a trigger on a layer that meets nothing.
    root->SetLayer(Layer("NoCollision"));
    auto* outline = root->AddComponent<Engine::PolygonCollider2D>();
    outline->SetPoints(doc.outline);
    outline->SetTrigger(true);
    auto* map = root->AddComponent<MapCfg>();

    BuildGround(doc, t);
    map->propPoint = PointGroup(t, "PropPoints", "PropPoint", doc.propPoints);
    map->randomBornPoint = PointGroup(t, "RandomBornPoints", "RandomBornPoint", doc.randomBornPoints);
    map->blueBornPoint = PointGroup(t, "BlueBornPoints", "BlueBornPoint", doc.blueBornPoints);
    map->redBornPoint = PointGroup(t, "RedBornPoints", "RedBornPoint", doc.redBornPoints);
    map->ZombieBornPoints = PointGroup(t, "ZombieBornPoints", "ZombieBornPoint", doc.zombieBornPoints);
    if (doc.bombSite) BuildBombSite(*doc.bombSite, t, *map);
    if (doc.flag) BuildFlags(*doc.flag, t, *map);
    BuildArenaProps(doc, t, animators);
    return root;
}

} // namespace Scrapfur::Content
