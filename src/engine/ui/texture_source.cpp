/*
 * Caches one SDL texture per picture for the current renderer and owns those textures until Clear
 * destroys them. Get looks a picture up first and loads its file only on a miss.
 */
#include "engine/ui/texture_source.h"

#include "engine/asset/texture.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

FileTextureSource::~FileTextureSource() { Clear(); }

void FileTextureSource::Clear() {
    for (auto& [path, texture] : m_Textures) {
        if (texture) SDL_DestroyTexture(texture);
    }
    m_Textures.clear();
}

SDL_Texture* FileTextureSource::Get(SDL_Renderer* renderer, const std::shared_ptr<Texture>& picture) {
    const Texture& texture = *picture;
    // Textures belong to the renderer that made them, so another renderer empties the cache,
    // failed entries included.
    if (renderer != m_Renderer) {
        Clear();
        m_Renderer = renderer;
    }
    const std::string& id = texture.path().empty() ? texture.key() : texture.path();
    auto it = m_Textures.find(id);
    if (it != m_Textures.end()) return it->second;
    SDL_Texture* loaded = texture.path().empty() ? nullptr : IMG_LoadTexture(renderer, texture.path().c_str());
    if (loaded) {
        SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
    } else {
        Log::Error("UI picture not drawable: " + texture.key() + " (" +
                   (texture.path().empty() ? std::string("no file") : texture.path() + ": " + IMG_GetError()) + ")");
    }
    // A failure is stored as nullptr, so the lookup above ends later calls without touching the
    // file.
    m_Textures.emplace(id, loaded);
    return loaded;
}

} // namespace Engine
