#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

#include <optional>
#include <vector>

namespace Engine {

class Renderer;
class World;

/// What the main camera shows this frame.
struct SceneView {
    Rect view; // world units
    Color background;
};

/// Collects a world's drawing for one frame without touching the GPU, so tests and the
/// headless build can look at exactly what would be drawn.
class SceneDrawList {
public:
    /// Fills the list with every enabled renderer in drawing order, seen through the main
    /// camera with a view of `aspect` (width over height). Nullopt, with an empty list, when the
    /// world has no enabled camera.
    std::optional<SceneView> Build(World& world, float aspect);
    const DrawList& list() const { return m_List; }

private:
    DrawList m_List;
    std::vector<Renderer*> m_Sorted;
};

} // namespace Engine
