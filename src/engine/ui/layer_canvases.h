#pragma once

#include <array>
#include <string_view>

namespace Engine {

class Canvas;
class Transform;

/// The four UI layers, bottom to top: a layer's index is its canvas's sorting order.
inline constexpr std::array<std::string_view, 4> kLayerCanvasNames{"Bottom", "Middle", "Top", "Tip"};

/// Makes the four layer canvases as children of `parent`, named and ordered as above, each at the
/// reference resolution, matching the screen height.
std::array<Canvas*, 4> CreateLayerCanvases(Transform* parent);

} // namespace Engine
