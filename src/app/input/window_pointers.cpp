#include "app/input/window_pointers.h"

#include "engine/platform/window.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event.h"

namespace Scrapfur {

namespace {

/// A finger is known by its SDL id for as long as it touches.
int FingerId(const SDL_TouchFingerEvent& finger) { return static_cast<int>(finger.fingerId); }

} // namespace

void WindowPointers::HandleEvent(const SDL_Event& event) {
    Engine::PointerInput input;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        input = {Engine::kMousePointerId,
                 event.type == SDL_MOUSEBUTTONDOWN ? Engine::PointerPhase::Down : Engine::PointerPhase::Up,
                 m_Window.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)})};
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        input = {Engine::kMousePointerId, Engine::PointerPhase::Move,
                 m_Window.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})};
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_Window.sdlWindow(), &width, &height);
        const Engine::PointerPhase phase = event.type == SDL_FINGERDOWN ? Engine::PointerPhase::Down
                                           : event.type == SDL_FINGERUP ? Engine::PointerPhase::Up
                                                                        : Engine::PointerPhase::Move;
        input = {FingerId(event.tfinger), phase,
                 m_Window.WindowToScreen(
                     {event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height)})};
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_Events.CancelAll();
        return;
    default: return;
    }
    m_Events.Process(input);
}

} // namespace Scrapfur
