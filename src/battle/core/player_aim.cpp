/*
 * Stores the player's manual aim as either a screen point or a direction, the latest call deciding
 * which. Target and ScreenPoint convert it when asked, so a stored pixel follows the camera as it
 * moves.
 */
#include "battle/core/player_aim.h"

#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_system.h"

namespace Scrapfur {

PlayerAim& PlayerAim::Of(Engine::World& world) {
    PlayerAim& aim = world.GetOrAddSubsystem<PlayerAim>();
    // Both queries find the camera through this pointer.
    aim.m_World = &world;
    return aim;
}

void PlayerAim::AtScreen(Engine::Vector2 screenPoint) {
    m_Mode = Mode::Screen;
    m_Screen = screenPoint;
}

void PlayerAim::Along(Engine::Vector2 dir) {
    // A centred stick keeps the previous mode and direction, and a zero vector is never
    // normalised.
    if (dir.sqrMagnitude() <= 0) return;
    m_Mode = Mode::Direction;
    m_Dir = dir.normalized();
}

std::optional<Engine::Vector3> PlayerAim::Target(Engine::Vector3 from) const {
    switch (m_Mode) {
    case Mode::Auto: return std::nullopt;
    // Only the direction counts: a stick at (0, 0.5) seen from (1, 1) aims at (1, 7).
    case Mode::Direction: return from + Engine::Vector3(m_Dir * kStickReach);
    case Mode::Screen: break;
    }
    const Engine::Camera* camera = m_World ? Engine::RenderRegistry::Of(*m_World).mainCamera() : nullptr;
    const Engine::Vector2 screen = m_World ? Engine::UISystem::Of(*m_World).screenSize() : Engine::Vector2{};
    if (!camera || screen.x <= 0 || screen.y <= 0) return std::nullopt;
    return camera->ScreenToWorldPoint(m_Screen, screen);
}

std::optional<Engine::Vector2> PlayerAim::ScreenPoint(Engine::Vector3 from, Engine::Vector2 screenSize) const {
    if (m_Mode == Mode::Screen) return m_Screen;
    const Engine::Camera* camera = m_World ? Engine::RenderRegistry::Of(*m_World).mainCamera() : nullptr;
    if (m_Mode != Mode::Direction || !camera || screenSize.y <= 0) return std::nullopt;
    // Target always returns a point in Direction mode, so the dereference has a value.
    return camera->WorldToScreenPoint(*Target(from), screenSize);
}

} // namespace Scrapfur
