/*
 * Enters a renderer in its world's registry while it is enabled, and looks its layer name up once,
 * when set, so that sorting compares only integers.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_registry.h"
#include "engine/render/sorting_layers.h"

namespace Engine {

void Renderer::SetSortingLayerName(std::string name) {
    std::optional<int> index = FindSortingLayer(name);
    if (!index) RenderRegistry::Of(world()).WarnUnknownLayer(name);
    m_SortingLayerIndex = index.value_or(kDefaultSortingLayer);
    m_SortingLayerName = std::move(name);
}

void Renderer::OnEnable() { RenderRegistry::Of(world()).Add(this); }

void Renderer::OnDisable() {
    if (m_Registry) m_Registry->Remove(this);
}

} // namespace Engine
