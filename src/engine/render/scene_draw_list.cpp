/*
 * Refills one reused draw list per call, each renderer appending in sorted order so that later
 * ones land on top; clearing comes first so a missing camera leaves nothing stale.
 */
#include "engine/render/scene_draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"

namespace Engine {

std::optional<SceneView> SceneDrawList::Build(World& world, float aspect) {
    m_List.Clear();
    RenderRegistry& registry = RenderRegistry::Of(world);
    const Camera* camera = registry.mainCamera();
    if (!camera) return std::nullopt;
    registry.SortedRenderers(m_Sorted);
    for (const Renderer* renderer : m_Sorted) renderer->AppendTo(m_List);
    return SceneView{camera->ViewRect(aspect), camera->backgroundColor};
}

} // namespace Engine
