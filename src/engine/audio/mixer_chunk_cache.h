#pragma once

#include "engine/asset/audio_clip.h"

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>

namespace Engine {

/// Each clip's file decoded once into mixer samples, kept while the clip is alive. Loops on a
/// decoded chunk are sample-exact, which is why music is played from one too.
class MixerChunkCache {
public:
    MixerChunkCache() = default;
    ~MixerChunkCache() { Clear(); }
    MixerChunkCache(const MixerChunkCache&) = delete;
    MixerChunkCache& operator=(const MixerChunkCache&) = delete;

    /// nullptr, with one warning per clip, when the file cannot be read or decoded.
    Mix_Chunk* Get(const std::shared_ptr<AudioClip>& clip);
    /// Frees the samples of clips nobody holds any more.
    void DropReleased();
    void Clear();
    size_t size() const { return m_Entries.size(); }

private:
    struct Entry {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<const AudioClip*, Entry> m_Entries;
};

} // namespace Engine
