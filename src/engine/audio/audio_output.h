#pragma once

#include <memory>

namespace Engine {

class AudioSource;
class World;

/// Where audio sources report what should be heard; a mixer turns the reports into sound.
/// Sources keep their own playback state and never wait on the output. One per world, headless
/// (silent) until another is installed.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The source started its clip from the beginning, with its loop, volume and placement.
    virtual void Play(const AudioSource& source) = 0;
    /// Stopped by hand, by a new clip, by being disabled, or at the end of a clip that does not loop.
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Pause(const AudioSource& source) = 0;
    virtual void Resume(const AudioSource& source) = 0;
    /// The source's volume or mute changed; heard volume is 0 while muted.
    virtual void SetVolume(const AudioSource& source) = 0;

    static AudioOutput& Of(World& world);
    /// Replaces the world's output; sources report to the new one from their next change.
    static void Install(World& world, std::unique_ptr<AudioOutput> output);
};

/// Hears nothing: for tests, the match runner and machines without an audio device.
class HeadlessAudioOutput final : public AudioOutput {
public:
    void Play(const AudioSource&) override {}
    void Stop(const AudioSource&) override {}
    void Pause(const AudioSource&) override {}
    void Resume(const AudioSource&) override {}
    void SetVolume(const AudioSource&) override {}
};

} // namespace Engine
