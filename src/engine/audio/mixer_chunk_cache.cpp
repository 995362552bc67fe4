#include "engine/audio/mixer_chunk_cache.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace Engine {

Mix_Chunk* MixerChunkCache::Get(const std::shared_ptr<AudioClip>& clip) {
    auto it = m_Entries.find(clip.get());
    // A dead entry at the same address belongs to an older clip that was freed.
    if (it != m_Entries.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != m_Entries.end()) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        m_Entries.erase(it);
    }
    // The file is closed here, not by the mixer: SDL_mixer 2.6 leaks it when a file is too short.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(clip->path().c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (!chunk) Log::Warning("Cannot decode sound " + clip->key() + " (" + clip->path() + "): " + SDL_GetError());
    m_Entries.emplace(clip.get(), Entry{clip, chunk});
    return chunk;
}

void MixerChunkCache::DropReleased() {
    std::erase_if(m_Entries, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        if (entry.second.chunk) Mix_FreeChunk(entry.second.chunk);
        return true;
    });
}

void MixerChunkCache::Clear() {
    for (auto& [address, entry] : m_Entries) {
        if (entry.chunk) Mix_FreeChunk(entry.chunk);
    }
    m_Entries.clear();
}

} // namespace Engine
