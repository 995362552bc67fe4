#pragma once

#include "engine/core/math.h"
#include "engine/scene/world.h"

#include <optional>

namespace Scrapfur {

/// Where the player aims by hand, instead of at the weakest enemy: a point of the game view (the
/// mouse pointer, in screen pixels, origin bottom-left) or a direction from the fighter (a
/// controller's stick). One per world; the player's fighter reads it every frame, the input
/// sets it through the battle controls. Nothing sets it in headless runs or for the autopilot,
/// so they keep the automatic aim.
class PlayerAim final : public Engine::WorldSubsystem {
public:
    /// How far along a stick's direction the aimed point lies, world units: far enough that the
    /// fighter's own size does not bend the line.
    static constexpr float kStickReach = 6.0f;

    static PlayerAim& Of(Engine::World& world);

    void AtScreen(Engine::Vector2 screenPoint);
    /// A zero direction changes nothing.
    void Along(Engine::Vector2 dir);
    void Automatically() { m_Mode = Mode::Auto; }
    bool byHand() const { return m_Mode != Mode::Auto; }

    /// The world point aimed at from `from`, or nullopt for the automatic aim (or no camera).
    std::optional<Engine::Vector3> Target(Engine::Vector3 from) const;
    /// The aimed point on a screen of `screenSize` pixels, for the crosshair.
    std::optional<Engine::Vector2> ScreenPoint(Engine::Vector3 from, Engine::Vector2 screenSize) const;

private:
    enum class Mode { Auto, Screen, Direction };

    Engine::World* m_World = nullptr;
    Mode m_Mode = Mode::Auto;
    Engine::Vector2 m_Screen;
    Engine::Vector2 m_Dir;
};

} // namespace Scrapfur
