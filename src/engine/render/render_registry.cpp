/*
 * Holds the world's enabled renderers and cameras as plain pointers and answers queries about them
 * afresh on each call. A renderer carries the registry it is in and its slot there, which lets
 * Remove work without a search. SortedRenderers starts from LiveRenderers and then sorts, so the
 * stored order means nothing to drawing.
 */
#include "engine/render/render_registry.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace Engine {

void RenderRegistry::Add(Renderer* renderer) {
    if (renderer->m_Registry) return;
    renderer->m_Registry = this;
    renderer->m_RegistryIndex = m_Renderers.size();
    m_Renderers.push_back(renderer);
}

void RenderRegistry::Remove(Renderer* renderer) {
    // A renderer not held here is ignored, so its index is used only while it names a real slot.
    if (renderer->m_Registry != this) return;
    // Swap with the last: the order is rebuilt by sorting anyway.
    Renderer* last = m_Renderers.back();
    m_Renderers[renderer->m_RegistryIndex] = last;
    // Removing slot 0 of three puts the renderer of slot 2 there; removing the last one just
    // rewrites its own slot.
    last->m_RegistryIndex = renderer->m_RegistryIndex;
    m_Renderers.pop_back();
    renderer->m_Registry = nullptr;
}

void RenderRegistry::Add(Camera* camera) {
    if (std::find(m_Cameras.begin(), m_Cameras.end(), camera) == m_Cameras.end()) m_Cameras.push_back(camera);
}

void RenderRegistry::Remove(Camera* camera) { std::erase(m_Cameras, camera); }

void RenderRegistry::LiveRenderers(std::vector<Renderer*>& out) const {
    // A renderer destroyed this frame stays registered until the sweep, but is not drawn.
    out.clear();
    for (Renderer* renderer : m_Renderers) {
        if (renderer->IsAlive()) out.push_back(renderer);
    }
}

void RenderRegistry::SortedRenderers(std::vector<Renderer*>& out) const {
    LiveRenderers(out);
    std::erase_if(out, [](const Renderer* renderer) { return renderer->drawnByUI(); });
    // The ID settles ties: std::sort is not stable and Remove shuffles the array.
    std::sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex()) return a->sortingLayerIndex() < b->sortingLayerIndex();
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

Camera* RenderRegistry::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : m_Cameras) {
        if (!camera->IsAlive()) continue;
        // The lowest ID wins, whatever order the cameras were enabled in.
        if (!first || camera->GetInstanceID() < first->GetInstanceID()) first = camera;
    }
    return first;
}

void RenderRegistry::WarnUnknownLayer(std::string_view name) {
    if (!m_WarnedLayers.emplace(name).second) return;
    Log::Warning("Unknown sorting layer \"" + std::string(name) + "\": drawn on \"Default\"");
}

} // namespace Engine
