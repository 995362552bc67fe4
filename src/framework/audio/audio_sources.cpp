/*
 * Moves one-shot sources between an idle list and a playing list. GetAudioSource takes the oldest
 * idle one or adds a new one, WaitPlayEnd starts a routine that watches it, and UseingToUnused
 * takes it back once it has stopped.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

namespace VantaFramework {

Engine::AudioSource* AudioManager::GetAudioSource() {
    if (!m_UnusedList.empty()) return UnusedToUseing();
    auto* source = gameObject()->AddComponent<Engine::AudioSource>();
    m_UseingList.emplace_back(source);
    return source;
}

Engine::AudioSource* AudioManager::UnusedToUseing() {
    // The idle list must not be empty here; GetAudioSource checks that before calling.
    Engine::Ref<Engine::AudioSource> oldest = std::move(m_UnusedList.front());
    m_UnusedList.pop_front();
    m_UseingList.push_back(oldest);
    return oldest.get();
}

void AudioManager::UseingToUnused(Engine::AudioSource* audioSource) {
    // Sources destroyed meanwhile leave the playing list too.
    std::erase_if(m_UseingList, [audioSource](const Engine::Ref<Engine::AudioSource>& playing) {
        return !playing || playing.get() == audioSource;
    });
    if (!audioSource || !audioSource->IsAlive()) return;
    // Returned twice: it is idle already and stays so, even with the idle list full.
    if (std::find(m_UnusedList.begin(), m_UnusedList.end(), audioSource) != m_UnusedList.end()) return;
    // With 19 idle the returned source becomes the 20th; with 20 idle it is destroyed. The playing
    // list has no such limit.
    if (static_cast<std::int32_t>(m_UnusedList.size()) >= m_PoolCount) {
        Engine::GameObject::Destroy(audioSource);
    } else {
        m_UnusedList.emplace_back(audioSource);
    }
}

void AudioManager::WaitPlayEnd(Engine::AudioSource* audioSource, std::function<void()> cb) {
    StartRoutine(WaitUntilStopped(audioSource, std::move(cb)));
}

Engine::Routine AudioManager::WaitUntilStopped(Engine::Ref<Engine::AudioSource> source, std::function<void()> cb) {
    // A source destroyed while playing ends the wait too; otherwise the routine would never
    // finish.
    Engine::WaitUntil stopped{[source] { return !source || !source->isPlaying(); }};
    co_await std::move(stopped);
    // The source goes back before cb runs, so a sound started from cb can already reuse it.
    UseingToUnused(source.get());
    if (cb) cb();
}

} // namespace VantaFramework
