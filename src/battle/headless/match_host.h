#pragma once

namespace Engine {
class World;
}

namespace Scrapfur {

/// Where a match session plays: a world whose services are started and whose content is
/// registered, and its frame. The game's run is one.
class IMatchHost {
public:
    virtual ~IMatchHost() = default;

    virtual Engine::World& world() = 0;
    /// One frame of the world; on a manual clock the clock moves one frame first.
    virtual void StepFrame() = 0;
};

} // namespace Scrapfur
