#pragma once

#include <SDL.h>

namespace Engine {
class EventSystem;
class Window;
} // namespace Engine

namespace Scrapfur {

/// The window's mouse and fingers on the UI: every SDL pointer event becomes one report to the
/// world's event system, in the game view's screen pixels (letterbox bars cut off by the view).
/// The mouse is the left button; a finger is its own pointer; the mouse copies SDL makes of
/// touches are dropped, and a window that loses focus cancels every pointer that is down.
class WindowPointers {
public:
    WindowPointers(const Engine::Window& window, Engine::EventSystem& events) : m_Window(window), m_Events(events) {}

    void HandleEvent(const SDL_Event& event);

private:
    const Engine::Window& m_Window;
    Engine::EventSystem& m_Events;
};

} // namespace Scrapfur
