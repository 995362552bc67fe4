#pragma once

#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace Testing {

/// The left mouse button and the pointer's moves, as the one pointer of the panels' event system.
/// True when the event was one of them.
inline bool FeedMouse(Engine::World& world, const Engine::Window& window, const SDL_Event& event) {
    using Engine::PointerPhase;
    Engine::EventSystem& events = Engine::EventSystem::Of(world);
    auto at = [&](int x, int y) { return window.WindowToScreen({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            events.Process({Engine::kMousePointerId, PointerPhase::Down, at(event.button.x, event.button.y)});
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            events.Process({Engine::kMousePointerId, PointerPhase::Up, at(event.button.x, event.button.y)});
        return true;
    case SDL_MOUSEMOTION:
        events.Process({Engine::kMousePointerId, PointerPhase::Move, at(event.motion.x, event.motion.y)});
        return true;
    default: return false;
    }
}

/// The frame loop of the panel window helpers: pumps the window's events into `feed`, ticks the
/// world and presents, until the window closes or the screenshot after `frames` frames is taken.
/// 0 when the shot was saved or the window closed, 1 when the shot failed.
inline int RunHelperWindow(Engine::Window& window, Engine::World& world, const std::optional<std::string>& screenshot,
                           int frames, const std::function<void(const SDL_Event&)>& feed) {
    std::optional<Engine::FrameCapture> capture;
    if (screenshot) capture.emplace(*screenshot, frames);
    while (window.PumpEvents(feed)) {
        window.BeginFrame();
        world.Tick();
        if (capture) {
            Engine::FrameCapture::State state = capture->AfterFrame(window.renderer());
            if (state != Engine::FrameCapture::State::Waiting)
                return state == Engine::FrameCapture::State::Saved ? 0 : 1;
        }
        window.Present();
    }
    return 0;
}

} // namespace Testing
