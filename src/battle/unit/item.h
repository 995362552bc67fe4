#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A pick-up ("Game/Obj_Item", collider tagged "Item"). Its children 1 to 8 are the pictures of
/// the kinds 1 to 8; child 0 is left alone.
class Item : public Engine::Component {
public:
    ItemType itemType = ItemType::None;

    /// Sets the kind and shows exactly its picture among children 1 to the last.
    void SetItemType(ItemType type);
};

} // namespace Scrapfur
