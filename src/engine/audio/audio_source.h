#pragma once

#include "engine/asset/audio_clip.h"
#include "engine/object/component.h"

#include <cstdint>
#include <memory>

namespace Engine {

/// How a positional sound fades between the minimum and maximum distance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

/// Plays one clip at a time. Playback advances in unscaled time, as heard sound does: a clip plays
/// for its length, then stops unless it loops. Starts, stops, pauses and volume changes are
/// reported to the world's AudioOutput; headless nothing is heard, the rest behaves.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_Clip; }
    /// Changing the clip stops playback.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0 to 1.
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    /// 0: plain stereo, 1: fully positional.
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    /// Degrees, 0 to 360.
    float spread() const { return m_Spread; }
    void SetSpread(float degrees);
    /// World units.
    float minDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance) { m_MinDistance = distance; }
    float maxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    AudioRolloffMode rolloffMode() const { return m_RolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }
    /// Silences the source; playback goes on.
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);

    /// From the start of the clip. Nothing without a clip; a warning when the source is disabled.
    void Play();
    /// Stops and rewinds.
    void Stop();
    /// Holds the position; Play starts over, UnPause goes on.
    void Pause();
    void UnPause();
    bool isPlaying() const { return m_Playing; }
    /// Seconds into the clip.
    float time() const { return m_Time; }
    void SetTime(float seconds);

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    float m_SpatialBlend = 0.0f;
    float m_Spread = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;
    bool m_Mute = false;

    bool m_Playing = false;
    bool m_Paused = false;
    float m_Time = 0.0f;
    int64_t m_PlayFrame = -1; // the frame Play was called in: playback advances from the next
};

} // namespace Engine
