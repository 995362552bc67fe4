/*
 * Runs playback as a small state machine over m_Playing, m_Paused and m_Time, in which the two
 * flags are never both set. Fields change before the AudioOutput is called, because it is handed
 * the source itself and reads them from there. Update ends a finished clip through Stop, so the
 * output is told of natural ends as well.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Comes before the swap, so the output hears of the stop while the source still has its old
    // clip.
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Mathf::Clamp01(volume);
    AudioOutput::Of(world()).SetVolume(*this);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    AudioOutput::Of(world()).SetVolume(*this);
}

void AudioSource::SetSpatialBlend(float blend) { m_SpatialBlend = Mathf::Clamp01(blend); }

void AudioSource::SetSpread(float degrees) { m_Spread = Mathf::Clamp(degrees, 0.0f, 360.0f); }

void AudioSource::Play() {
    if (!m_Clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + name());
        return;
    }
    m_Playing = true;
    m_Paused = false;
    m_Time = 0.0f;
    m_PlayFrame = Time::frameCount();
    AudioOutput::Of(world()).Play(*this);
}

void AudioSource::Stop() {
    // A paused source still counts as sounding to the output, so it is reported too; an idle one
    // is not.
    bool sounding = m_Playing || m_Paused;
    m_Playing = false;
    m_Paused = false;
    m_Time = 0.0f;
    if (sounding) AudioOutput::Of(world()).Stop(*this);
}

void AudioSource::Pause() {
    if (!m_Playing) return;
    m_Playing = false;
    m_Paused = true;
    AudioOutput::Of(world()).Pause(*this);
}

void AudioSource::UnPause() {
    if (!m_Paused) return;
    m_Paused = false;
    m_Playing = true;
    AudioOutput::Of(world()).Resume(*this);
}

void AudioSource::SetTime(float seconds) {
    float length = m_Clip ? m_Clip->length() : 0.0f;
    m_Time = Mathf::Clamp(seconds, 0.0f, length);
}

void AudioSource::Update() {
    // The frame that called Play is skipped, as its delta covers time before the start.
    if (!m_Playing || Time::frameCount() == m_PlayFrame) return;
    // A little slack so a whole number of frames plays a clip of that length exactly.
    constexpr float kSlack = 1e-5f;
    // The clip cannot be null here: Play requires one and SetClip stops playback before replacing
    // it.
    float length = m_Clip->length();
    m_Time += Time::unscaledDeltaTime();
    if (m_Time + kSlack < length) return;
    if (m_Loop && length > 0.0f) {
        // Carries the overshoot into the next round: length 2 and time 5 give 5 - 2 * 2 = 1. The
        // slack can make the result slightly negative, hence the max. A zero length goes to Stop,
        // which avoids dividing by it.
        m_Time = std::max(0.0f, m_Time - length * std::floor((m_Time + kSlack) / length));
    } else {
        Stop();
    }
}

} // namespace Engine
