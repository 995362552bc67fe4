#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Engine {

/// The sorting layers, back to front. A renderer on a later layer always draws over one on an
/// earlier layer, whatever their orders in layer.
inline constexpr std::array<std::string_view, 8> kSortingLayers = {
    "Background", "BG", "Default", "Map", "Player", "Weapon", "Effect", "Foreground",
};
inline constexpr int kDefaultSortingLayer = 2;

/// Index of a layer name in kSortingLayers; nullopt for a name that is not there.
std::optional<int> FindSortingLayer(std::string_view name);

} // namespace Engine
