/*
 * Matches names exactly, case included, against kSortingLayers: "Map" gives 3, "map" gives
 * nothing.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace Engine {

std::optional<int> FindSortingLayer(std::string_view name) {
    auto it = std::find(kSortingLayers.begin(), kSortingLayers.end(), name);
    if (it == kSortingLayers.end()) return std::nullopt;
    return static_cast<int>(it - kSortingLayers.begin());
}

} // namespace Engine
