#pragma once

#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace Testing {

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
