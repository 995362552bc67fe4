/*
 * Tests the audio manager together with the object pool that supplies its emitters for positional
 * sounds. Effects take a source from an idle list, move it to a list of sources in use and give it
 * back when the clip ends, while music has one source of its own. A clip's first use waits for a
 * load, later uses start at once from the cache. The mute switches go through the preference
 * store, so the fixture sets up temporary preferences as well as a world.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/prefs/preference_store.h"
#include "framework/core/korvo.h"
#include "support/pool_templates.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using VantaFramework::AudioManager;
using VantaFramework::Korvo;
using VantaFramework::PoolEnum;

// Sound fixtures: 8 kHz 8-bit mono WAVs, Sfx/sfx_jump 0.1 s, Sfx/beep 0.25 s, BGM/bgmMenu 0.5 s
// (the first and last made with `sox -n -r 8000 -b 8 -c 1 FILE synth SECONDS sine HZ`).

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    // Order matters: the templates are registered before the pool is initialised, and the final
    // step lets them arrive so that a test can draw emitters at once.
    AudioManagerTest() {
        catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
        Testing::RegisterPoolTemplates(catalog);
        Korvo::Pool()->Init();
        audio->Init();
        w.Step(); // the pool's templates arrive
    }

    // Declared before the world so that the preferences are constructed first and destroyed last,
    // and thus outlive whatever in the world reads them.
    TempPrefs prefs;
    Testing::TestWorld w;
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    AudioManager* audio = Korvo::Audio();
};

} // namespace

// There is one listener at a time: moving it removes the component from the old object and adds it
// to the new one. Passing null brings it back to the manager, which is also where it starts.
TEST_F(AudioManagerTest, TheListenerStartsOnTheManagerAndFollowsTheObjectGiven) {
    EXPECT_EQ(audio->audioListenerParent(), audio->transform());
    EXPECT_NE(audio->GetComponent<AudioListener>(), nullptr);
    ASSERT_NE(audio->musicSource(), nullptr);
    EXPECT_EQ(audio->musicSource()->gameObject(), audio->gameObject());
    EXPECT_EQ(audio->unusedSources().size(), 5u);

    GameObject* fighter = GameObject::Create("Role_Fox");
    audio->SetAudioListenerParent(fighter->transform());
    EXPECT_EQ(audio->GetComponent<AudioListener>(), nullptr);
    EXPECT_NE(fighter->GetComponent<AudioListener>(), nullptr);
    EXPECT_EQ(audio->audioListenerParent(), fighter->transform());

    audio->SetAudioListenerParent(nullptr);
    EXPECT_EQ(fighter->GetComponent<AudioListener>(), nullptr);
    EXPECT_NE(audio->GetComponent<AudioListener>(), nullptr);
    EXPECT_EQ(audio->audioListenerParent(), audio->transform());
}

TEST_F(AudioManagerTest, TwoRequestsInOneFrameLoadTwiceKeepOneClipAndBothPlay) {
    int first = 0;
    int second = 0;
    // Neither request finds a cached clip, because the first load has not arrived when the second
    // is made. Both therefore load, and the manager must keep one clip and one reference.
    audio->PlayAudio("Sfx/sfx_jump", [&] { ++first; });
    audio->PlayAudio("Sfx/sfx_jump", [&] { ++second; });
    EXPECT_TRUE(audio->useingSources().empty());
    w.Step();
    ASSERT_EQ(audio->useingSources().size(), 2u);
    std::shared_ptr<AudioClip> clip = audio->useingSources()[0]->clip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(audio->useingSources()[1]->clip(), clip);
    for (const auto& source : audio->useingSources()) {
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->volume(), 1.0f);
        EXPECT_FALSE(source->loop());
    }
    EXPECT_EQ(catalog.ReferenceCount(clip.get()), 1); // the second load was given back

    // Four frames make 0.08 s, just short of the 0.1 s clip. The fifth frame reaches its end, and
    // only then may the callbacks run and the sources go back to the idle list.
    w.Step(4);
    EXPECT_EQ(first + second, 0);
    w.Step(); // 0.1 s: both have stopped
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(audio->useingSources().empty());
    EXPECT_EQ(audio->unusedSources().size(), 5u);
    w.Step(10);
    EXPECT_EQ(first + second, 2); // once each

    audio->PlayAudio("Sfx/sfx_jump"); // cached: plays at once
    ASSERT_EQ(audio->useingSources().size(), 1u);
    EXPECT_TRUE(audio->useingSources()[0]->isPlaying());

    // The cache holds the last reference to the clip, so clearing it brings the count to 0 even
    // though a source was just playing it.
    audio->Clear();
    EXPECT_EQ(catalog.ReferenceCount(clip.get()), 0);
}

TEST_F(AudioManagerTest, MutedSoundsNeitherPlayNorCallBackWhileTheMusicPlaysOn) {
    audio->PlayBGM("BGM/bgmMenu", true);
    w.Step();
    AudioSource* music = audio->musicSource();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    EXPECT_EQ(music->volume(), 1.0f);

    audio->SetIsMuteAudio(true);
    bool called = false;
    audio->PlayAudio("Sfx/sfx_jump", [&] { called = true; });
    audio->PlayAudio3D("Sfx/beep", {1, 2, 0});
    // Forty frames are 0.8 s: longer than either effect would last, so a late callback would show,
    // and longer than the 0.5 s music clip, so the music can only still be playing if it loops.
    w.Step(40);
    EXPECT_FALSE(called);
    EXPECT_TRUE(audio->useingSources().empty());
    for (const auto& idle : audio->unusedSources()) EXPECT_FALSE(idle->isPlaying());
    EXPECT_EQ(Korvo::Pool()->Parked(PoolEnum::Sound3D), nullptr); // no emitter was asked for
    EXPECT_TRUE(music->isPlaying());                              // looped past its 0.5 s
}

TEST_F(AudioManagerTest, MutingMusicSilencesItAtOnceAndUnmutingRestoresFullVolume) {
    audio->PlayBGM("BGM/bgmMenu", true);
    w.Step();
    AudioSource* music = audio->musicSource();
    // Muting sets the volume to 0 and does not stop the source, so the track keeps its place and
    // unmuting needs no restart.
    audio->SetIsMuteMusic(true);
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_TRUE(music->isPlaying());

    // Starting a track while muted must respect the switch: the volume stays 0, while the loop
    // flag and the play position are reset by the new request.
    audio->PlayBGM("BGM/bgmMenu", false); // cached: starts over at once, still silent
    EXPECT_EQ(music->volume(), 0.0f);
    EXPECT_FALSE(music->loop());
    EXPECT_EQ(music->time(), 0.0f);

    audio->SetIsMuteMusic(false);
    EXPECT_EQ(music->volume(), 1.0f);
    w.StepSeconds(0.6);
    EXPECT_FALSE(music->isPlaying()); // not looping this time
}

TEST_F(AudioManagerTest, TheTwentyFirstIdleSourceIsDestroyed) {
    std::vector<Ref<AudioSource>> taken;
    // The 5 idle sources are used up first and 16 more are added to the same object, giving 21 in
    // use.
    for (int i = 0; i < 21; ++i) taken.emplace_back(audio->GetAudioSource()); // 5 idle, then 16 new
    EXPECT_TRUE(audio->unusedSources().empty());
    EXPECT_EQ(audio->useingSources().size(), 21u);
    for (const auto& source : taken) EXPECT_EQ(source->gameObject(), audio->gameObject());

    // Sources go back in the order they were taken. The first 20 fill the idle list, so the last
    // one, taken[20], finds it full and is destroyed.
    for (const auto& source : taken) audio->UseingToUnused(source.get());
    EXPECT_TRUE(audio->useingSources().empty());
    EXPECT_EQ(audio->unusedSources().size(), 20u);
    EXPECT_EQ(audio->unusedSources().front(), taken.front());
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(taken[i]) << i;
    EXPECT_FALSE(taken[20]);

    // The idle list is already full here, so a second return that was treated like a first would
    // destroy a source that the list still holds.
    audio->UseingToUnused(taken[3].get()); // returned twice: stays idle, not destroyed
    EXPECT_TRUE(taken[3]);
    EXPECT_EQ(audio->unusedSources().size(), 20u);
    EXPECT_EQ(audio->GetAudioSource(), taken[0].get()); // oldest idle first
}

TEST_F(AudioManagerTest, AMissingSoundLogsItsPathAndNothingPlays) {
    LogCapture log;
    bool called = false;
    audio->PlayAudio("Sfx/sfx_nothing", [&] { called = true; });
    audio->PlayBGM("BGM/bgmNothing", true);
    audio->PlayAudio3D("Sfx/sfx_nothing", {});
    w.Step(3);
    // Two errors for this path: one from the plain request and one from the positional request.
    // The music path is logged separately.
    EXPECT_EQ(log.Count(LogLevel::Error, "音频不存在,请检查音频资源--path:Sfx/sfx_nothing"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, "音频不存在,请检查音频资源--path:BGM/bgmNothing"), 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(audio->useingSources().empty());
    EXPECT_FALSE(audio->musicSource()->isPlaying());
    // No emitter pool came into being, so the clip must be found before an emitter is requested.
    // Otherwise a missing sound would take one for nothing.
    EXPECT_EQ(Korvo::Pool()->Parked(PoolEnum::Sound3D), nullptr);
}

TEST_F(AudioManagerTest, APositionalSoundPlaysOnAPooledEmitterReturnedAfter1500ms) {
    audio->PlayAudio3D("Sfx/beep", {3, 1, 0});
    w.Step();
    const auto* parked = Korvo::Pool()->Parked(PoolEnum::Sound3D);
    ASSERT_NE(parked, nullptr);
    // The pool fills up to 50 emitters on first use and hands one out, which leaves 49 parked.
    EXPECT_EQ(parked->size(), 49u);
    GameObject* emitter = nullptr;
    // Parked emitters are inactive children of the pool, so the single active child is the one now
    // playing.
    for (Transform* child : Korvo::Pool()->transform()->children()) {
        if (child->gameObject()->activeSelf()) emitter = child->gameObject();
    }
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->name(), "beep");
    EXPECT_EQ(emitter->transform()->position(), (Vector3{3, 1, 0}));
    auto* source = emitter->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip()->key(), "Sfx/beep");
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->spread(), 180.0f);
    EXPECT_EQ(source->minDistance(), 1.0f);
    EXPECT_EQ(source->maxDistance(), 10.0f);
    EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);

    // The emitter is held for a fixed 1.5 s and not for the clip's 0.25 s. After 1.4 s it is still
    // out, and 0.2 s later, at 1.6 s, it is parked again at the back of the list.
    w.StepSeconds(1.4);
    EXPECT_TRUE(emitter->activeSelf());
    EXPECT_EQ(parked->size(), 49u);
    w.StepSeconds(0.2);
    EXPECT_FALSE(emitter->activeSelf());
    EXPECT_EQ(parked->size(), 50u);
    EXPECT_EQ(parked->back(), emitter);
}

TEST_F(AudioManagerTest, TheSwitchesAreKeptInTheStoreAsOneOrZero) {
    PreferenceStore& store = PreferenceStore::Current();
    EXPECT_FALSE(audio->isMuteMusic());
    EXPECT_FALSE(audio->isMuteAudio());
    EXPECT_FALSE(audio->isMuteShake());

    audio->SetIsMuteMusic(true);
    audio->SetIsMuteAudio(true);
    audio->SetIsMuteShake(true);
    audio->SetIsMuteAudio(false);
    // The default of -1 tells a missing key apart from a stored 0, so the 0 for the sound switch
    // proves that switching off is written too.
    EXPECT_EQ(store.GetInt("IsMuteMusic", -1), 1);
    EXPECT_EQ(store.GetInt("IsMuteAudio", -1), 0);
    EXPECT_EQ(store.GetInt("IsMuteShake", -1), 1);
    EXPECT_TRUE(audio->isMuteShake());

    // Not saved by the switches themselves: the next save of the game writes them.
    prefs.Reopen();
    EXPECT_FALSE(store.HasKey("IsMuteMusic"));

    store.SetInt("IsMuteAudio", 1);
    store.SetInt("IsMuteShake", 0);
    ASSERT_TRUE(store.Save());
    prefs.Reopen();
    // Init reads the switches anew from the store. The music switch was on in memory but its key
    // was never saved, so it falls back to off, while the saved 1 turns sound muting on.
    audio->Init(); // as the next run starts
    EXPECT_FALSE(audio->isMuteMusic());
    EXPECT_TRUE(audio->isMuteAudio());
    EXPECT_FALSE(audio->isMuteShake());
}
