#pragma once

#include <SDL.h>

#include <filesystem>

namespace Engine {

/// Saves what has been drawn into the renderer's target so far as a PNG. Call it before the
/// frame is presented (afterwards the back buffer is undefined). False, with an error line, on
/// failure.
bool SaveRenderTarget(SDL_Renderer* renderer, const std::filesystem::path& file);

/// `--screenshot FILE --frames N`: counts drawn frames and saves the N-th (the first when N is
/// 0 or below), after which the app exits.
class FrameCapture {
public:
    enum class State { Waiting, Saved, Failed };

    FrameCapture(std::filesystem::path file, int frames) : m_File(std::move(file)), m_Frames(frames) {}
    /// After each frame is drawn, before Present. Saved or Failed means: exit now (with an
    /// error status when Failed).
    State AfterFrame(SDL_Renderer* renderer);

private:
    std::filesystem::path m_File;
    int m_Frames;
    int m_Drawn = 0;
};

} // namespace Engine
