/*
 * Checks the playback state of an audio source as the world steps: whether it is playing and how
 * far into its clip it is. Time advances by 0.02 s a step, and the expected positions are counted
 * from that.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Declared before the source so that the world exists when GameObject::Create, which is passed
    // no world, runs.
    Testing::TestWorld w;
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> tenth = std::make_shared<AudioClip>("Sfx/tenth", "", 0.1f);
};

} // namespace

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenStops) {
    AssetCatalog& catalog = AssetCatalog::Of(w.world());
    catalog.SetRoot(std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets");
    source->SetClip(catalog.LoadNow<AudioClip>("Sfx/beep.mp3")); // a 0.25 s WAV
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    w.Step(12); // 0.24 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.24f, 1e-4);
    // The thirteenth step reaches 0.26 s, past the clip's 0.25 s, so playback stops and the
    // position returns to zero.
    w.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackFollowsRealTimeLoopsAndPauses) {
    source->SetClip(tenth);
    source->SetLoop(true);
    source->Play();
    w.world().clock().timeScale = 0.0f; // a paused game does not hold its sounds
    // Seven steps make 0.14 s; the loop takes off one clip length of 0.1 s and leaves 0.04 s.
    w.Step(7);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.04f, 1e-4);

    source->Pause();
    w.Step(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.04f, 1e-4);
    source->UnPause();
    w.Step();
    EXPECT_NEAR(source->time(), 0.06f, 1e-4);

    // Setting the same clip again counts as a new one and still stops playback.
    source->SetClip(tenth); // a new clip stops playback
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlay) {
    source->SetClip(tenth);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Cannot play a disabled audio source: Speaker"), 1);

    // Enabled again, so that the missing clip is the one thing left to prevent playback.
    source->SetEnabled(true);
    source->SetClip(nullptr);
    source->Play(); // nothing to play
    EXPECT_FALSE(source->isPlaying());
}
