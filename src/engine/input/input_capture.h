#pragma once

#include "engine/scene/world.h"

#include <SDL.h>

#include <functional>

namespace Engine {

/// Lets one screen take the next raw key or controller event before the game sees it (a
/// settings page waiting for the key to bind). The window's event pump offers every event
/// first; while a catcher is set, the events it takes reach nothing else.
class InputCapture final : public WorldSubsystem {
public:
    /// True when the catcher took the event; it stays set until it calls Stop or another Start.
    using Catcher = std::function<bool(const SDL_Event&)>;

    static InputCapture& Of(World& world) { return world.GetOrAddSubsystem<InputCapture>(); }

    void Start(Catcher catcher) { m_Catcher = std::move(catcher); }
    void Stop() { m_Catcher = nullptr; }
    bool active() const { return static_cast<bool>(m_Catcher); }

    /// The window's pump: true when the event was taken.
    bool Offer(const SDL_Event& event) {
        if (!m_Catcher) return false;
        Catcher catcher = m_Catcher; // it may stop itself
        return catcher(event);
    }

private:
    Catcher m_Catcher;
};

} // namespace Engine
