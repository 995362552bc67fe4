/*
 * Passes UI picture requests on to the scene's texture cache, refusing other renderers because an
 * SDL texture works only with the renderer that created it.
 */
#include "engine/render/sdl/cached_texture_source.h"

#include "engine/core/log.h"

namespace Engine {

SDL_Texture* CachedTextureSource::Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& picture) {
    if (renderer != m_Cache.renderer()) {
        if (!m_WarnedRenderer) Log::Error("UI pictures asked for another renderer than the scene's: not drawn");
        m_WarnedRenderer = true;
        return nullptr;
    }
    return m_Cache.Get(picture, DrawFill::Picture, m_PixelsPerTexel);
}

} // namespace Engine
