/*
 * Switches a pick-up's kind by child index: kind 3 leaves child 3 active and hides the others from
 * 1 upward.
 */
#include "battle/unit/item.h"

#include "engine/object/game_object.h"

namespace Scrapfur {

void Item::SetItemType(ItemType type) {
    itemType = type;
    Engine::Transform* t = transform();
    for (int i = 1; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(i == static_cast<int>(type));
}

} // namespace Scrapfur
