#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer_event.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

namespace Engine {
class Window;
class World;
} // namespace Engine

namespace Scrapfur {

/// The mouse and the fingers of the window, as pointers of the UI's event system: the left mouse
/// button is kMousePointerId, each finger on the screen gets the lowest free id from 0 while it is
/// down, so a finger on the stick and one on the fire button are held at once. Positions become
/// the game view's screen pixels (letterbox and HiDPI taken out). The reports wait for the
/// frame's input phase; a window that loses focus lets go of every pointer.
class WindowPointers {
public:
    /// Where window points land on the screen, and the window's size in points (fingers report
    /// fractions of it).
    struct Mapping {
        std::function<Engine::Vector2(Engine::Vector2)> toScreen;
        std::function<Engine::Vector2()> windowPoints;
    };
    static Mapping MappingOf(const Engine::Window& window);

    WindowPointers(Engine::World& world, Mapping mapping);
    ~WindowPointers();
    WindowPointers(const WindowPointers&) = delete;
    WindowPointers& operator=(const WindowPointers&) = delete;

    void HandleEvent(const SDL_Event& event);

private:
    void Report(int pointerId, Engine::PointerPhase phase, Engine::Vector2 windowPoint);
    void Finger(const SDL_TouchFingerEvent& finger, Engine::PointerPhase phase);
    /// Hands the waiting reports to the event system (the frame's input phase).
    void Flush();

    Engine::World& m_World;
    Mapping m_Mapping;
    int m_Handler = 0;
    std::vector<Engine::PointerInput> m_Waiting;
    std::map<SDL_FingerID, int> m_Fingers;
    bool m_LostFocus = false;
};

} // namespace Scrapfur
