#pragma once

#include "engine/scene/world.h"

#include <set>
#include <string>

namespace Scrapfur::Content {

/// Gives every drawn SpriteRenderer that has an ArtHint and no sprite yet the hinted picture,
/// loaded through the world's asset catalogue, once per frame after Update (so objects made or
/// shown during the frame are drawn with their pictures). Only windowed runs need it: headless
/// matches never draw. A picture that cannot be loaded logs one warning per key and the renderer
/// draws nothing.
class ArtLoader final : public Engine::WorldSubsystem {
public:
    explicit ArtLoader(Engine::World& world) : m_World(world) {}

    /// The world's loader, hooked into its frames on first use.
    static ArtLoader& Install(Engine::World& world);

    /// Loads the pictures of the renderers that lack them now.
    void LoadMissing();

private:
    Engine::World& m_World;
    std::set<std::string> m_Missing;
};

} // namespace Scrapfur::Content
