/*
 * Finds the graphic under a screen point by walking object trees from front to back. RaycastUI
 * takes the canvases last to first and starts Hit at each root; Hit passes the group state down
 * and asks the children, last first, before the object itself. The first graphic found ends the
 * whole search.
 */
#include "engine/ui/ui_tree.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace Engine {

namespace {

Graphic* Hit(const GameObject* object, const GameObject* root, GroupState parent, Vector2 screen) {
    if (!object->activeInHierarchy() || IsNestedCanvas(object, root)) return nullptr;
    // A mask that misses the point cuts off its own object's graphic and everything below it,
    // because the return comes before the children are visited.
    if (const RectMask2D* mask = MaskOn(object); mask && !mask->ScreenRect().Contains(screen)) return nullptr;
    GroupState state = ApplyGroups(parent, object);
    const auto& children = object->transform()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Graphic* hit = Hit((*it)->gameObject(), root, state, screen)) return hit;
    }
    // Tested after the children, so a blocked state rules out only this object's graphic; each
    // child has already been judged by its own state.
    if (!state.blocksRaycasts) return nullptr;
    Graphic* graphic = object->GetComponent<Graphic>();
    if (graphic && graphic->isActiveAndEnabled() && graphic->raycastTarget() && graphic->ContainsScreenPoint(screen)) {
        return graphic;
    }
    return nullptr;
}

} // namespace

bool IsNestedCanvas(const GameObject* object, const GameObject* root) {
    // The root of a walk carries a canvas itself, so without this test it would count as nested
    // and Hit would give up on the whole tree at once.
    if (object == root) return false;
    const Canvas* canvas = object->GetComponent<Canvas>();
    return canvas && canvas->enabled();
}

Graphic* RaycastUI(const UISystem& ui, Vector2 screen) {
    const auto& canvases = ui.canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const GameObject* root = (*it)->gameObject();
        if (Graphic* hit = Hit(root, root, {}, screen)) return hit;
    }
    return nullptr;
}

} // namespace Engine
