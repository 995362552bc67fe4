#pragma once

#include "engine/asset/sprite.h"
#include "engine/scene/world.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Scrapfur::Content {

/// Loads the pictures drawing needs, through the world's asset catalogue. Once per frame after
/// Update (so objects made or shown during the frame are drawn with their pictures) it gives
/// every drawn SpriteRenderer that has an ArtHint and no sprite yet the hinted picture; it is
/// also the world's PictureSource, from which skeletons take theirs as they are drawn. Only
/// windowed runs need it: headless matches never draw. A picture that cannot be loaded logs one
/// warning per key and draws nothing.
class ArtLoader final : public Engine::WorldSubsystem {
public:
    explicit ArtLoader(Engine::World& world) : m_World(world) {}

    /// The world's loader, hooked into its frames on first use.
    static ArtLoader& Install(Engine::World& world);

    /// Loads the pictures of the renderers that lack them now.
    void LoadMissing();
    /// The picture of a key without ".png", or null (warned once per key).
    std::shared_ptr<Engine::Sprite> Load(const std::string& key);

private:
    Engine::World& m_World;
    std::set<std::string> m_Missing;
    // Kept between frames so the per-frame pass does not allocate.
    std::vector<Engine::Renderer*> m_Renderers;
};

} // namespace Scrapfur::Content
