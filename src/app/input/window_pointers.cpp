/*
 * Turns SDL mouse and finger events into pointer input for the UI. HandleEvent only queues: Report
 * converts the position to screen pixels and appends to m_Waiting, and Flush, which the world runs
 * at FrameStart, passes the queue on in order of arrival. m_Fingers ties a finger to its pointer
 * id from its down event until its up event or a loss of focus.
 */
#include "app/input/window_pointers.h"

#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>

namespace Scrapfur {

using Engine::PointerPhase;

WindowPointers::Mapping WindowPointers::MappingOf(const Engine::Window& window) {
    // Both functions keep this pointer, not a copy of the window, so the window must outlive the
    // mapping.
    const Engine::Window* shown = &window;
    return {[shown](Engine::Vector2 point) { return shown->WindowToScreen(point); },
            [shown] {
                int w = 0, h = 0;
                SDL_GetWindowSize(shown->sdlWindow(), &w, &h);
                return Engine::Vector2{static_cast<float>(w), static_cast<float>(h)};
            }};
}

WindowPointers::WindowPointers(Engine::World& world, Mapping mapping) : m_World(world), m_Mapping(std::move(mapping)) {
    // The handler captures `this`; the destructor removes it so the world cannot call into a
    // destroyed object.
    m_Handler = world.AddPhaseHandler(Engine::FramePhase::FrameStart, [this] { Flush(); });
}

WindowPointers::~WindowPointers() { m_World.RemovePhaseHandler(m_Handler); }

void WindowPointers::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch arrives as a finger too; its mouse copy would press a second time.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        Report(Engine::kMousePointerId, event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
               {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        Report(Engine::kMousePointerId, PointerPhase::Move,
               {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        break;
    case SDL_FINGERDOWN: Finger(event.tfinger, PointerPhase::Down); break;
    case SDL_FINGERMOTION: Finger(event.tfinger, PointerPhase::Move); break;
    case SDL_FINGERUP: Finger(event.tfinger, PointerPhase::Up); break;
    case SDL_WINDOWEVENT:
        // Only noted here: Flush acts on it after the queued reports, so a press queued before it
        // is let go as well.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_LostFocus = true;
        break;
    default: break;
    }
}

void WindowPointers::Finger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    auto held = m_Fingers.find(finger.fingerId);
    if (phase == PointerPhase::Down && held == m_Fingers.end()) {
        // Counts up to the first id no held finger uses: with 0 and 2 taken, the new finger gets
        // 1.
        int id = 0;
        while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
        held = m_Fingers.emplace(finger.fingerId, id).first;
    }
    if (held == m_Fingers.end()) return; // a finger that went down before the window saw it
    // Fingers report fractions of the window, the mouse reports points: x = 0.5 in a window 800
    // points wide becomes 400.
    const Engine::Vector2 points = m_Mapping.windowPoints();
    Report(held->second, phase, {finger.x * points.x, finger.y * points.y});
    // Erased after the report, which still needs the id. A new finger may then reuse it, since its
    // Down queues behind this Up.
    if (phase == PointerPhase::Up) m_Fingers.erase(held);
}

void WindowPointers::Report(int pointerId, PointerPhase phase, Engine::Vector2 windowPoint) {
    m_Waiting.push_back({pointerId, phase, m_Mapping.toScreen(windowPoint)});
}

void WindowPointers::Flush() {
    Engine::EventSystem& events = Engine::EventSystem::Of(m_World);
    std::vector<Engine::PointerInput> waiting;
    // Swapping empties m_Waiting first, so a report made during Process waits for the next flush
    // instead of changing the vector being walked.
    waiting.swap(m_Waiting);
    for (const Engine::PointerInput& input : waiting) events.Process(input);
    if (m_LostFocus) {
        m_LostFocus = false;
        // Later motion or up events of these fingers are ignored until they go down again.
        m_Fingers.clear();
        events.CancelAll();
    }
}

} // namespace Scrapfur
