#pragma once

#include "engine/object/component.h"
#include "engine/render/sorting_layers.h"

#include <string>

namespace Engine {

class DrawList;
class RenderRegistry;

/// Base of everything drawn in the world (sprites, particles). Drawn by sorting layer, then
/// order in layer, then creation order, while enabled on an active object. Subclasses that
/// override OnEnable or OnDisable call these first.
class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return m_SortingLayerName; }
    /// A name missing from kSortingLayers draws on "Default"; the world warns once per name.
    void SetSortingLayerName(std::string name);
    /// Index in kSortingLayers this renderer draws on.
    int sortingLayerIndex() const { return m_SortingLayerIndex; }
    /// Higher draws later (on top) within the layer.
    int sortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Shown by a UI graphic on its canvas (a ParticleGraphic) and so left out of the world's
    /// pass, whose camera knows nothing of screen pixels.
    bool drawnByUI() const { return m_DrawnByUI; }
    void SetDrawnByUI(bool drawnByUI) { m_DrawnByUI = drawnByUI; }

    /// Adds this frame's quads, in world units, to the list.
    virtual void AppendTo(DrawList& list) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderRegistry;

    std::string m_SortingLayerName = "Default";
    int m_SortingLayerIndex = kDefaultSortingLayer;
    int m_SortingOrder = 0;
    bool m_DrawnByUI = false;
    RenderRegistry* m_Registry = nullptr; // set while enabled
    size_t m_RegistryIndex = 0;
};

} // namespace Engine
