/*
 * Playback requests go through GetAudioClip, which answers from the cache or starts an
 * asynchronous load, and the callback then sets up a source and plays it. The cache holds one
 * asset reference per path, which Clear gives back. Callbacks that may run after a load hold the
 * manager through a Ref and check it again, since the manager can be destroyed in the meantime.
 * OnCreate must run before music is played or muted, because it makes the music source.
 */
#include "framework/audio/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"

namespace VantaFramework {
namespace {

constexpr const char* kSoundSuffix = ".mp3";
constexpr const char* kMuteMusicKey = "IsMuteMusic";
constexpr const char* kMuteAudioKey = "IsMuteAudio";
constexpr const char* kMuteShakeKey = "IsMuteShake";
constexpr int kFirstSources = 5;
constexpr float kEmitterLifeMillis = 1500.0f;

} // namespace

void AudioManager::OnCreate() {
    MonoSingleton::OnCreate();
    SetAudioListenerParent(nullptr);
    m_MusicAudioSource = gameObject()->AddComponent<Engine::AudioSource>();
}

// The mute switches stay false and the idle list stays empty until this runs. Each call adds
// another five sources, so it belongs once at start-up.
void AudioManager::Init() {
    m_IsMuteMusic = SaveKit::GetBool(kMuteMusicKey, false);
    m_IsMuteAudio = SaveKit::GetBool(kMuteAudioKey, false);
    m_IsMuteShake = SaveKit::GetBool(kMuteShakeKey, false);
    for (int i = 0; i < kFirstSources; ++i)
        m_UnusedList.emplace_back(gameObject()->AddComponent<Engine::AudioSource>());
}

void AudioManager::SetAudioListenerParent(Engine::Transform* trs) {
    if (Engine::Transform* last = m_LastAudioListenerParent.get()) {
        Engine::GameObject::Destroy(last->GetComponent<Engine::AudioListener>());
    }
    // Passing null falls back to the manager's own transform, which is how OnCreate places the
    // first listener.
    Engine::Transform* carrier = trs ? trs : transform();
    carrier->gameObject()->GetOrAddComponent<Engine::AudioListener>();
    m_LastAudioListenerParent = carrier;
}

// The store keeps the switches in memory; they reach the file with the next save.
void AudioManager::SetIsMuteMusic(bool mute) {
    m_IsMuteMusic = mute;
    // Muting changes only the volume, so the music keeps playing and is heard again from wherever
    // it has got to.
    m_MusicAudioSource->SetVolume(mute ? 0.0f : 1.0f);
    SaveKit::SetBool(kMuteMusicKey, mute);
}

void AudioManager::SetIsMuteAudio(bool mute) {
    m_IsMuteAudio = mute;
    SaveKit::SetBool(kMuteAudioKey, mute);
}

void AudioManager::SetIsMuteShake(bool mute) {
    m_IsMuteShake = mute;
    SaveKit::SetBool(kMuteShakeKey, mute);
}

void AudioManager::GetAudioClip(const std::string& path,
                                std::function<void(std::shared_ptr<Engine::AudioClip>)> callback) {
    auto cached = m_AudioClipCacheDic.find(path);
    if (cached != m_AudioClipCacheDic.end()) {
        // On a cache hit the callback runs before this method returns, so callers can't rely on it
        // being deferred.
        if (callback) callback(cached->second);
        return;
    }
    Engine::Ref<AudioManager> self(this);
    Korvo::Asset()->LoadAssetAsync<Engine::AudioClip>(
        path + kSoundSuffix, [self, path, callback = std::move(callback)](std::shared_ptr<Engine::AudioClip> clip) {
            AudioManager* live = self.get();
            if (!clip) {
                Engine::Log::Error("音频不存在,请检查音频资源--path:" + path);
                return;
            }
            if (!live) {
                // With the manager gone there is no cache to own the loaded reference, so it goes
                // straight back and the callback is dropped.
                Korvo::Asset()->ReleaseAsset(clip);
                return;
            }
            // Two requests in flight for one path: the first arrival stays cached.
            auto [entry, added] = live->m_AudioClipCacheDic.try_emplace(path, clip);
            // Keeps one reference per entry: if two loads of "hit" finish, the second is released
            // here, and the single release in Clear balances the first.
            if (!added) Korvo::Asset()->ReleaseAsset(clip);
            if (callback) callback(entry->second);
        });
}

void AudioManager::PlayBGM(const std::string& path, bool isLoop) {
    Engine::Ref<AudioManager> self(this);
    GetAudioClip(path, [self, isLoop](std::shared_ptr<Engine::AudioClip> clip) {
        AudioManager* live = self.get();
        Engine::AudioSource* music = live ? live->m_MusicAudioSource.get() : nullptr;
        if (!music) return;
        music->SetClip(std::move(clip));
        music->SetLoop(isLoop);
        // The switch is read when the clip arrives, so a change made during the load is respected.
        music->SetVolume(live->m_IsMuteMusic ? 0.0f : 1.0f);
        music->Play();
    });
}

void AudioManager::PlayAudio(const std::string& path, std::function<void()> callback) {
    // The switch is read at request time, before any load starts, so a muted request doesn't load
    // or cache its clip.
    if (m_IsMuteAudio) return;
    Engine::Ref<AudioManager> self(this);
    GetAudioClip(path, [self, callback = std::move(callback)](std::shared_ptr<Engine::AudioClip> clip) {
        AudioManager* live = self.get();
        if (!live) return;
        Engine::AudioSource* source = live->GetAudioSource();
        source->SetClip(std::move(clip));
        source->SetVolume(1.0f);
        source->SetLoop(false);
        source->Play();
        live->WaitPlayEnd(source, callback);
    });
}

void AudioManager::PlayAudio3D(const std::string& path, Engine::Vector3 position) {
    Engine::Ref<AudioManager> self(this);
    GetAudioClip(path, [self, position](std::shared_ptr<Engine::AudioClip> clip) {
        AudioManager* live = self.get();
        // Unlike PlayAudio, this checks the switch after the load, so a muted request still fills
        // the cache.
        if (!live || live->m_IsMuteAudio) return;
        // The name is copied out first because the emitter callback moves the clip away.
        std::string name = clip->name();
        Korvo::Pool()->GetObj(
            PoolEnum::Sound3D,
            [&clip, position](Engine::GameObject* emitter) {
                emitter->transform()->SetPosition(position);
                auto* source = emitter->GetOrAddComponent<Engine::AudioSource>();
                source->SetClip(std::move(clip));
                source->SetSpatialBlend(1.0f);
                source->SetVolume(1.0f);
                source->SetSpread(180.0f);
                source->SetMinDistance(1.0f);
                source->SetMaxDistance(10.0f);
                source->SetRolloffMode(Engine::AudioRolloffMode::Linear);
                source->Play();
                // The delay is fixed and doesn't depend on the clip's length.
                Korvo::Pool()->Recycle(PoolEnum::Sound3D, emitter, kEmitterLifeMillis);
            },
            name);
    });
}

void AudioManager::Clear() {
    for (auto& [path, clip] : m_AudioClipCacheDic) Korvo::Asset()->ReleaseAsset(clip);
    m_AudioClipCacheDic.clear();
}

} // namespace VantaFramework
