/*
 * Pushes SDL_QUIT onto SDL's queue, provided the events subsystem has been started.
 */
#include "engine/platform/quit_request.h"

#include <SDL.h>

namespace Engine {

bool RequestQuit() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    return SDL_PushEvent(&event) == 1;
}

} // namespace Engine
