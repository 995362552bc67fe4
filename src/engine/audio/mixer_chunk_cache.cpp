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
    Mix_Chunk* chunk = Mix_LoadWAV(clip->path().c_str());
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
