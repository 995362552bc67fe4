#pragma once

#include <optional>
#include <string_view>

namespace VantaFramework {

/// The four panel layers, drawn bottom to top; a layer's value is its canvas's sorting order.
enum class UILayer { Bottom = 0, Middle = 1, Top = 2, Tip = 3 };

/// "Bottom", "Middle", "Top", "Tip": the layer canvases' names.
std::string_view NameOf(UILayer layer);
std::optional<UILayer> UILayerNamed(std::string_view name);

} // namespace VantaFramework
