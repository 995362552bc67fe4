/*
 * Builds the pick-up objects that lie in the arena, each a trigger box standing on its origin with
 * its pictures on child objects half the box height up. The team mark is shared: the dropped flag
 * gets it here, and the fighter body hangs it on the flags it carries. Drawing orders count up
 * from one base so that the layers stack predictably.
 */
#include "content/pickups.h"

#include "battle/arena/flag_tag.h"
#include "battle/presentation/team_mark.h"
#include "battle/presentation/team_palette.h"
#include "battle/unit/item.h"
#include "content/art_hint.h"
#include "content/battle_effects.h"
#include "content/object_tree.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"

#include <string>

namespace Scrapfur::Content {

namespace {

constexpr int kPickUpOrder = 5;
constexpr Engine::Vector2 kItemSize{0.8f, 0.8f};
constexpr Engine::Vector2 kFlagSize{0.6f, 1.6f};
constexpr Engine::Vector2 kFlagMarkSize{0.36f, 0.36f};

} // namespace

Engine::GameObject* BuildItem() {
    Engine::GameObject* go = Engine::GameObject::Create("Obj_Item");
    go->SetTag("Item");
    go->SetLayer(Layer("Item"));
    AddBox(go, kItemSize, true, {0, kItemSize.y / 2});
    go->AddComponent<Item>();
    const Engine::Vector3 middle{0, kItemSize.y / 2, 0};
    // Child 0 is the light; the item shows one of children 1 to 8 by its kind.
    Engine::GameObject* light = Child(go->transform(), "Light", middle);
    AddArt(light, "BattleArt/item_light", SortingLayer::Map, kPickUpOrder);
    AddGlint(light, kPickUpOrder + 2);
    // The order of creation is the child index, so the light must come first and nothing may be
    // inserted between the kinds. The name from NameOf serves as both child name and art key
    // suffix.
    for (int kind = static_cast<int>(ItemType::Enlarge); kind <= static_cast<int>(ItemType::UnlimitedAmmo); ++kind) {
        const std::string name(NameOf(static_cast<ItemType>(kind)));
        AddArt(Child(go->transform(), name, middle, false), "BattleArt/item_" + name, SortingLayer::Map,
               kPickUpOrder + 1);
    }
    return go;
}

void AddFlagMark(Engine::Transform* parent, TeamType team, Engine::Vector3 at, const char* layer, int order) {
    Engine::GameObject* mark = Child(parent, "TeamMark", at);
    AddArt(mark, TeamPalette::Of(team, true).markKey, layer, order, kFlagMarkSize);
    mark->AddComponent<TeamMark>()->side = team;
}

Engine::GameObject* BuildDroppedFlag(TeamType team) {
    // Every side but Red gets the blue name and picture, while the FlagTag and the mark keep the
    // side passed in.
    const bool red = team == TeamType::Red;
    Engine::GameObject* go = Engine::GameObject::Create(red ? "Obj_FlagRed" : "Obj_FlagBlue");
    go->SetTag("Flag");
    go->SetLayer(Layer("Trigger"));
    AddBox(go, kFlagSize, true, {0, kFlagSize.y / 2});
    go->AddComponent<FlagTag>()->teamType = team;
    Engine::GameObject* picture = Child(go->transform(), "Picture", {0, kFlagSize.y / 2, 0});
    AddArt(picture, red ? "MapArt/flag_red" : "MapArt/flag_blue", SortingLayer::Map, kPickUpOrder, kFlagSize);
    // 1.6 + 0.25 puts the mark 1.85 above the origin, over the flag's top.
    AddFlagMark(go->transform(), team, {0, kFlagSize.y + 0.25f, 0}, SortingLayer::Map, kPickUpOrder + 1);
    return go;
}

} // namespace Scrapfur::Content
