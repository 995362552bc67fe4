#pragma once

#include "engine/asset/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "framework/core/mono_singleton.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VantaFramework {

/// Plays the music on one source of its own object, short sounds on pooled one-shot sources and
/// positional sounds on pooled emitters. Clips are loaded once per path (path + ".mp3") and cached
/// until Clear. The three mute switches live in the preference store as 1/0 under "IsMuteMusic",
/// "IsMuteAudio" and "IsMuteShake". Main thread only.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    /// The listener on its own object, the music source, empty source lists and cache.
    void OnCreate() override;
    /// Reads the switches (default: not muted) and makes the first 5 one-shot sources.
    void Init() override;

    /// Moves the listener to `trs`, or back to the manager's own object when empty.
    void SetAudioListenerParent(Engine::Transform* trs);

    bool isMuteMusic() const { return m_IsMuteMusic; }
    /// Silences (volume 0) or restores (volume 1) the music at once and stores the switch.
    void SetIsMuteMusic(bool mute);
    bool isMuteAudio() const { return m_IsMuteAudio; }
    void SetIsMuteAudio(bool mute);
    /// Only stored and shown; nothing else reads it.
    bool isMuteShake() const { return m_IsMuteShake; }
    void SetIsMuteShake(bool mute);

    /// The cached clip at once, or on a later frame once loaded. A missing sound logs an error
    /// and never calls back.
    void GetAudioClip(const std::string& path, std::function<void(std::shared_ptr<Engine::AudioClip>)> callback);
    /// Plays the clip from the start on the music source, silent while music is muted.
    void PlayBGM(const std::string& path, bool isLoop);
    /// Plays once on a one-shot source; `callback` runs once it has stopped and the source is
    /// back in the pool. Nothing at all (no callback) while sounds are muted.
    void PlayAudio(const std::string& path, std::function<void()> callback = nullptr);
    /// Plays at `position` on a pooled Sound3D emitter named after the clip, fully positional,
    /// heard from 1 to 10 units with a linear fade; the emitter goes back after 1500 ms.
    void PlayAudio3D(const std::string& path, Engine::Vector3 position);
    /// Releases every cached clip.
    void Clear();

    /// The oldest idle one-shot source, or a new one; either way now counted as playing.
    Engine::AudioSource* GetAudioSource();
    Engine::AudioSource* UnusedToUseing();
    /// Back to the idle list, or destroyed when 20 are idle already; an idle one stays idle.
    void UseingToUnused(Engine::AudioSource* audioSource);
    /// Waits until the source has stopped, gives it back with UseingToUnused, then calls cb.
    void WaitPlayEnd(Engine::AudioSource* audioSource, std::function<void()> cb);

    Engine::AudioSource* musicSource() const { return m_MusicAudioSource.get(); }
    const std::deque<Engine::Ref<Engine::AudioSource>>& unusedSources() const { return m_UnusedList; }
    const std::vector<Engine::Ref<Engine::AudioSource>>& useingSources() const { return m_UseingList; }
    Engine::Transform* audioListenerParent() const { return m_LastAudioListenerParent.get(); }

private:
    Engine::Routine WaitUntilStopped(Engine::Ref<Engine::AudioSource> source, std::function<void()> cb);

    /// Most idle one-shot sources kept.
    std::int32_t m_PoolCount = 20;
    Engine::Ref<Engine::AudioSource> m_MusicAudioSource;
    std::deque<Engine::Ref<Engine::AudioSource>> m_UnusedList; // oldest first
    std::vector<Engine::Ref<Engine::AudioSource>> m_UseingList;
    std::map<std::string, std::shared_ptr<Engine::AudioClip>> m_AudioClipCacheDic;
    bool m_IsMuteMusic = false;
    bool m_IsMuteAudio = false;
    bool m_IsMuteShake = false;
    Engine::Ref<Engine::Transform> m_LastAudioListenerParent;
};

} // namespace VantaFramework
