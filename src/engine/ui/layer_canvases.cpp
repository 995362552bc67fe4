/*
 * Creates one UI object with a canvas for each layer name, using the loop index both as array slot
 * and as sorting order, so reordering the names reorders the layers.
 */
#include "engine/ui/layer_canvases.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

#include <string>

namespace Engine {

std::array<Canvas*, 4> CreateLayerCanvases(Transform* parent) {
    std::array<Canvas*, 4> canvases{};
    for (size_t i = 0; i < kLayerCanvasNames.size(); ++i) {
        GameObject* go = GameObject::CreateUI(std::string(kLayerCanvasNames[i]), parent);
        canvases[i] = go->AddComponent<Canvas>();
        canvases[i]->SetSortingOrder(static_cast<int>(i));
    }
    return canvases;
}

} // namespace Engine
