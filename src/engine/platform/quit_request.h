#pragma once

namespace Engine {

/// Asks the program's frame loop to end, as closing the window does: an SDL_QUIT event that the
/// window's event pump sees on the next frame. False (nothing asked) when no event queue runs,
/// as in headless runs; the caller decides what to say.
bool RequestQuit();

} // namespace Engine
