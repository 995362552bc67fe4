/*
 * Reads the renderer's pixels back into a surface and writes them as a PNG, either directly or
 * once a set number of frames has been drawn. Each failing step logs its own cause and ends the
 * attempt.
 */
#include "engine/platform/screenshot.h"

#include "engine/core/log.h"
#include "engine/render/sdl/sdl_handles.h"

#include <SDL_image.h>

namespace Engine {

bool SaveRenderTarget(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("Screenshot: no picture to save: ") + SDL_GetError());
        return false;
    }
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        Log::Error(std::string("Screenshot: cannot read the picture: ") + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        Log::Error("Screenshot: cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    Log::Info("Screenshot saved to " + file.string());
    return true;
}

FrameCapture::State FrameCapture::AfterFrame(SDL_Renderer* renderer) {
    // Counts before comparing, so 0 and 1 both save on the first call. The count is never reset: a
    // further call would save again, so the caller has to stop at the first result other than
    // Waiting.
    if (++m_Drawn < m_Frames) return State::Waiting;
    return SaveRenderTarget(renderer, m_File) ? State::Saved : State::Failed;
}

} // namespace Engine
