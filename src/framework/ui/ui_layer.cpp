/*
 * Converts between a layer and its canvas name by using the enum value as the table index, so both
 * must keep the same order.
 */
#include "framework/ui/ui_layer.h"

#include "engine/ui/layer_canvases.h"

namespace VantaFramework {

std::string_view NameOf(UILayer layer) { return Engine::kLayerCanvasNames[static_cast<size_t>(layer)]; }

std::optional<UILayer> UILayerNamed(std::string_view name) {
    for (size_t i = 0; i < Engine::kLayerCanvasNames.size(); ++i) {
        if (Engine::kLayerCanvasNames[i] == name) return static_cast<UILayer>(i);
    }
    return std::nullopt;
}

} // namespace VantaFramework
