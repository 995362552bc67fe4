#pragma once

#include "engine/scene/world.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

/// The world's enabled renderers and cameras, kept up to date by their OnEnable and OnDisable.
/// Exists headless too: nothing here touches the GPU.
class RenderRegistry final : public WorldSubsystem {
public:
    /// Made on first use.
    static RenderRegistry& Of(World& world) { return world.GetOrAddSubsystem<RenderRegistry>(); }

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Add(Camera* camera);
    void Remove(Camera* camera);

    /// The enabled, live renderers the world's pass draws (not those a UI graphic shows), in
    /// drawing order: sorting layer, order in layer, creation order.
    void SortedRenderers(std::vector<Renderer*>& out) const;
    /// The same renderers in no particular order, for passes that do not draw.
    void LiveRenderers(std::vector<Renderer*>& out) const;
    size_t rendererCount() const { return m_Renderers.size(); }
    /// The enabled camera made first; nullptr when there is none.
    Camera* mainCamera() const;

    /// One warning per unknown sorting layer name and world.
    void WarnUnknownLayer(std::string_view name);

    /// Whether anything draws this world. Headless runs never do, so what only shows (a spent
    /// case flying off) is left out there; the scene renderer notes it when it first draws.
    bool drawn() const { return m_Drawn; }
    void NoteDrawn() { m_Drawn = true; }

private:
    std::vector<Renderer*> m_Renderers;
    std::vector<Camera*> m_Cameras;
    std::set<std::string, std::less<>> m_WarnedLayers;
    bool m_Drawn = false;
};

} // namespace Engine
