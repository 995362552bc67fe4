#pragma once

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_chunk_cache.h"
#include "engine/object/object.h"

#include <memory>
#include <vector>

namespace Engine {

/// Sound through SDL2_mixer: every sounding source has a mixer channel of its own, positional
/// sources are re-weighed against the world's listener every frame. The mixer's channels are
/// global, so open one of these at a time.
class MixerAudioOutput final : public AudioOutput {
public:
    /// Opens the default device (48 kHz stereo). When it cannot be opened, logs one warning and
    /// returns a headless output, so the game runs on without sound.
    static std::unique_ptr<AudioOutput> Open(World& world);
    ~MixerAudioOutput() override;

    void Play(const AudioSource& source) override;
    void Stop(const AudioSource& source) override;
    void Pause(const AudioSource& source) override;
    void Resume(const AudioSource& source) override;
    void SetVolume(const AudioSource& source) override;

    /// The mixer channel the source sounds on; -1 when it has none.
    int ChannelOf(const AudioSource& source) const;
    /// Clips whose samples are held.
    size_t loadedClipCount() const { return m_Chunks.size(); }

private:
    explicit MixerAudioOutput(World& world);
    int TakeChannel(const AudioSource& source);
    void Release(int channel);
    /// Volume and pan from the source's settings and where it stands.
    void Apply(int channel, const AudioSource& source);
    /// Every frame: follow positional sources, forget destroyed ones, free released clips.
    void Refresh();

    World& m_World;
    int m_RefreshHandler;
    MixerChunkCache m_Chunks;
    std::vector<Ref<const AudioSource>> m_Channels; // the owner of each mixer channel
    Ref<const AudioListener> m_Listener;
};

} // namespace Engine
