/*
 * Plays audio sources through SDL2_mixer, giving each playing source a channel whose number is its
 * index in m_Channels. The report methods find that channel by the source's address, and Play
 * takes a free one when there is none. Apply computes volume and pan both for these reports and
 * for Refresh, which runs in the Render phase to follow positional sources and clear channels
 * whose owner was destroyed. Open falls back to a headless output when audio cannot start.
 */
#include "engine/audio/mixer_audio_output.h"

#include "engine/audio/audio_spatial.h"
#include "engine/audio/quiet_alsa.h"
#include "engine/core/log.h"
#include "engine/object/transform.h"
#include "engine/scene/world.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int kFrequency = 48000;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 32;

// Level for one side, from how far the sound leans to the other: 0 or less gives 255, 0.5 gives
// 128 and 1 gives 0.
Uint8 SideLevel(float towardOtherSide) {
    return static_cast<Uint8>(std::lround(255.0f * (1.0f - Mathf::Clamp01(towardOtherSide))));
}

} // namespace

std::unique_ptr<AudioOutput> MixerAudioOutput::Open(World& world) {
    // A machine without sound is an ordinary case: one line says so, the game plays on.
    QuietAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device, playing without sound (") + SDL_GetError() + ")");
        return std::make_unique<HeadlessAudioOutput>();
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        Log::Info(std::string("No audio device, playing without sound (") + Mix_GetError() + ")");
        // Balances the SDL_InitSubSystem above; on success the destructor does this instead.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<HeadlessAudioOutput>();
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    return std::unique_ptr<AudioOutput>(new MixerAudioOutput(world));
}

MixerAudioOutput::MixerAudioOutput(World& world)
    : m_World(world),
      m_RefreshHandler(world.AddPhaseHandler(FramePhase::Render, [this] { Refresh(); })),
      m_Channels(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels))) {}

MixerAudioOutput::~MixerAudioOutput() {
    // The handler captures this, so it goes first. Channels are halted before the chunks are
    // cleared because the mixer plays straight from chunk memory.
    m_World.RemovePhaseHandler(m_RefreshHandler);
    Mix_HaltChannel(-1);
    m_Chunks.Clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioOutput::Play(const AudioSource& source) {
    int channel = ChannelOf(source);
    if (channel >= 0) Mix_HaltChannel(channel);
    Mix_Chunk* chunk = m_Chunks.Get(source.clip());
    // A source whose clip yields no chunk gives its channel back, so it does not hold one while
    // silent.
    if (!chunk) {
        if (channel >= 0) Release(channel);
        return;
    }
    if (channel < 0) channel = TakeChannel(source);
    // Settings go on before playback starts, so no sound comes out with those of the channel's
    // previous owner.
    Apply(channel, source);
    Mix_PlayChannel(channel, chunk, source.loop() ? -1 : 0);
}

void MixerAudioOutput::Stop(const AudioSource& source) {
    int channel = ChannelOf(source);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    Release(channel);
}

void MixerAudioOutput::Pause(const AudioSource& source) {
    if (int channel = ChannelOf(source); channel >= 0) Mix_Pause(channel);
}

void MixerAudioOutput::Resume(const AudioSource& source) {
    if (int channel = ChannelOf(source); channel >= 0) Mix_Resume(channel);
}

void MixerAudioOutput::SetVolume(const AudioSource& source) {
    if (int channel = ChannelOf(source); channel >= 0) Apply(channel, source);
}

int MixerAudioOutput::ChannelOf(const AudioSource& source) const {
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        // Compares the stored address, not get(), so the lookup does not depend on whether the
        // owner is still alive.
        if (m_Channels[i].address() == &source) return static_cast<int>(i);
    }
    return -1;
}

int MixerAudioOutput::TakeChannel(const AudioSource& source) {
    auto free = std::find_if(m_Channels.begin(), m_Channels.end(), [](const auto& owner) { return !owner.address(); });
    // The index is taken before the resize, which invalidates the iterator. With all 32 channels
    // owned it is 32, the first new slot after growing to 64.
    size_t channel = static_cast<size_t>(free - m_Channels.begin());
    if (free == m_Channels.end()) {
        m_Channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(m_Channels.size() * 2))));
    }
    m_Channels[channel] = &source;
    return static_cast<int>(channel);
}

void MixerAudioOutput::Release(int channel) { m_Channels[static_cast<size_t>(channel)].Reset(); }

void MixerAudioOutput::Apply(int channel, const AudioSource& source) {
    SpatialMix mix;
    if (source.spatialBlend() > 0.0f) {
        // The listener is cached and searched for again only when it is gone or disabled.
        if (!m_Listener || !m_Listener->isActiveAndEnabled()) {
            m_Listener = m_World.FindObjectOfType<AudioListener>();
        }
        // Without a listener a positional sound is heard as if it stood at the world's origin.
        Vector3 ear = m_Listener ? m_Listener->transform()->position() : Vector3::zero();
        mix = SpatialMixAt(SpatialSettings::Of(source), source.transform()->position() - ear);
    }
    float heard = source.mute() ? 0.0f : source.volume() * mix.gain;
    Mix_Volume(channel, static_cast<int>(std::lround(heard * MIX_MAX_VOLUME)));
    // Only the side away from the sound is lowered: a pan of 0.5 gives left 128 and right 255.
    Mix_SetPanning(channel, SideLevel(mix.pan), SideLevel(-mix.pan));
}

void MixerAudioOutput::Refresh() {
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        if (!m_Channels[i].address()) continue;
        const AudioSource* source = m_Channels[i].get();
        // An address without an object means the owner was destroyed without a Stop, so its sound
        // is ended here.
        if (!source) {
            Mix_HaltChannel(static_cast<int>(i));
            m_Channels[i].Reset();
        } else if (source->spatialBlend() > 0.0f) {
            Apply(static_cast<int>(i), *source);
        }
    }
    // Runs after the loop, when channels of destroyed sources have already been halted.
    m_Chunks.DropReleased();
}

} // namespace Engine
