/*
 * Plays sound files through MixerAudioOutput on SDL's dummy driver and asks SDL_mixer itself what
 * its channels are doing, so no sound card is needed. The fixture picks the driver, builds a
 * world, then opens the output and installs it there; from then on calls on an AudioSource reach
 * the mixer, and stepping the world ends clips, follows moving sources and frees samples. A
 * separate test opens the output under drivers that may have no device. The last one checks the
 * gain and pan arithmetic alone, with neither world nor mixer.
 */
#include "engine/asset/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_spatial.h"
#include "engine/audio/mixer_audio_output.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace Engine;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(SCRAPFUR_TEST_FIXTURES) / "assets";

/// Sets SDL's audio driver for the lifetime of the scope.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change of the environment.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_Previous = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // set to an empty string.
        if (m_Previous) setenv("SDL_AUDIODRIVER", m_Previous->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> m_Previous;
};

// The length in seconds is given by the caller, not read from the file here. The tests count
// frames against it, so it has to match the sound.
std::shared_ptr<AudioClip> Clip(const std::string& file, float length) {
    return std::make_shared<AudioClip>(file, (kSounds / file).string(), length);
}

class MixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto output = MixerAudioOutput::Open(w.world());
        // The plain pointer is taken before the output is moved into the world. If Open fell back
        // to another kind of output, the cast yields null and the failed assertion keeps the test
        // body from running.
        mixer = dynamic_cast<MixerAudioOutput*>(output.get());
        ASSERT_NE(mixer, nullptr) << "the dummy driver always opens";
        AudioOutput::Install(w.world(), std::move(output));
    }

    AudioSource* Speaker(const char* name, std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // A volume of -1 asks without changing anything; the answer runs from 0 to 128. The source
    // must hold a channel: for channel -1 SDL_mixer would answer with the average over its
    // channels.
    int Volume(const AudioSource* source) { return Mix_Volume(mixer->ChannelOf(*source), -1); }

    // Members are built from the top down and destroyed from the bottom up, so the driver is set
    // before SetUp opens the device and put back last.
    AudioDriver driver{"dummy"}; // outlives the world and its output
    Testing::TestWorld w;
    MixerAudioOutput* mixer = nullptr;
};

} // namespace

TEST_F(MixerAudioOutputTest, EachSourceSoundsOnItsOwnChannelUntilItsClipEnds) {
    AudioSource* beep = Speaker("Beep", Clip("Sfx/beep.wav", 0.25f));
    AudioSource* hum = Speaker("Hum", Clip("Sfx/hum.ogg", 0.5f));
    beep->Play();
    hum->Play();
    // The numbers are kept because ChannelOf answers -1 once a clip has ended, and the channel
    // itself is still examined after that.
    int beepChannel = mixer->ChannelOf(*beep);
    int humChannel = mixer->ChannelOf(*hum);
    ASSERT_GE(beepChannel, 0);
    ASSERT_GE(humChannel, 0);
    EXPECT_NE(beepChannel, humChannel);
    EXPECT_TRUE(Mix_Playing(beepChannel));

    beep->Pause();
    EXPECT_TRUE(Mix_Paused(beepChannel));
    beep->UnPause();
    EXPECT_FALSE(Mix_Paused(beepChannel));

    w.Step(13); // 0.26 s: past the beep, not the hum
    // Both sides must agree: the output has forgotten the source, and the mixer's channel has
    // really stopped.
    EXPECT_EQ(mixer->ChannelOf(*beep), -1);
    EXPECT_FALSE(Mix_Playing(beepChannel));
    EXPECT_EQ(mixer->ChannelOf(*hum), humChannel);

    beep->Play(); // the freed channel is taken again
    EXPECT_EQ(mixer->ChannelOf(*beep), beepChannel);
    // Three plays but two clips: playing the beep again reuses its loaded samples.
    EXPECT_EQ(mixer->loadedClipCount(), 2u);
}

TEST_F(MixerAudioOutputTest, VolumeAndMuteReachTheChannel) {
    AudioSource* beep = Speaker("Beep", Clip("Sfx/beep.wav", 0.25f));
    beep->SetVolume(0.5f);
    beep->Play();
    // Half of the mixer's full volume of 128.
    EXPECT_EQ(Volume(beep), 64);
    beep->SetMute(true);
    EXPECT_EQ(Volume(beep), 0);
    EXPECT_TRUE(Mix_Playing(mixer->ChannelOf(*beep))); // muted sound goes on
    // Muting leaves the source's own volume alone, so 64 comes back without setting it again, and
    // without a frame in between.
    beep->SetMute(false);
    EXPECT_EQ(Volume(beep), 64);
}

TEST_F(MixerAudioOutputTest, PositionalSourcesFadeWithDistanceFromTheListenerEachFrame) {
    GameObject::Create("Ear")->AddComponent<AudioListener>()->transform()->SetPosition({2, 3, 0});
    AudioSource* boom = Speaker("Boom", Clip("Sfx/beep.wav", 0.25f));
    // Looping keeps the short clip on its channel however many frames the test steps.
    boom->SetLoop(true);
    boom->SetSpatialBlend(1);
    boom->SetSpread(180);
    boom->SetMinDistance(1);
    boom->SetMaxDistance(10);
    boom->SetRolloffMode(AudioRolloffMode::Linear);
    boom->transform()->SetPosition({7.5f, 3, 0});
    boom->Play();
    // The listener is at x 2, so the distance is 5.5 and the gain (10 - 5.5) / (10 - 1) = 0.5. It
    // applies from Play on, before any step.
    EXPECT_EQ(Volume(boom), 64);

    boom->transform()->SetPosition({14, 3, 0});
    w.Step();
    // At distance 12, past the maximum of 10, the sound is silent; at 0.5, inside the minimum of
    // 1, it is at full volume. Both moves are read after a step, which carries them to the
    // channel.
    EXPECT_EQ(Volume(boom), 0);
    boom->transform()->SetPosition({2.5f, 3, 0});
    w.Step();
    EXPECT_EQ(Volume(boom), 128);
}

TEST_F(MixerAudioOutputTest, SamplesAreFreedOnceTheClipIsDropped) {
    auto clip = Clip("Sfx/beep.wav", 0.25f);
    // The pointer is copied, not moved, so the test stays an owner of the clip beside the source.
    AudioSource* beep = Speaker("Beep", clip);
    beep->Play();
    w.Step();
    EXPECT_EQ(mixer->loadedClipCount(), 1u);
    beep->SetClip(nullptr);
    w.Step();
    EXPECT_EQ(mixer->loadedClipCount(), 1u) << "still held by the test";
    clip.reset();
    // Dropping the last outside owner is followed by a step, in which the output lets go of the
    // samples.
    w.Step();
    EXPECT_EQ(mixer->loadedClipCount(), 0u);
}

TEST_F(MixerAudioOutputTest, AnUndecodableFileWarnsOnceAndStaysSilent) {
    LogCapture log;
    AudioSource* noise = Speaker("Noise", Clip("Bad/noise.wav", 0.25f));
    noise->Play();
    // A second try must neither warn again nor log anything else; the count of entries below
    // covers both.
    noise->Play();
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Cannot decode sound Bad/noise.wav"), 1);
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(mixer->ChannelOf(*noise), -1);
    EXPECT_TRUE(noise->isPlaying()); // the source keeps time as it does headless
}

// A driver that does not exist, and ALSA on a machine without a sound card (where ALSA would
// write a screen of its own configuration errors to stderr): one information line either way.
TEST(MixerAudioOutputFallback, NoDeviceGivesOneInformationLineAndASilentOutput) {
    for (const char* name : {"no_such_driver", "alsa"}) {
        SCOPED_TRACE(name);
        AudioDriver driver(name);
        Testing::TestWorld w;
        LogCapture log;
        // The ALSA library writes to stderr directly, past the engine's log, so both have to be
        // watched.
        testing::internal::CaptureStderr();
        auto output = MixerAudioOutput::Open(w.world());
        // The capture ends before any way out of this round, since googletest allows one capture
        // of stderr at a time.
        const std::string printed = testing::internal::GetCapturedStderr();
        if (!dynamic_cast<HeadlessAudioOutput*>(output.get())) {
            EXPECT_STREQ(name, "alsa") << "a driver that does not exist opened";
            continue; // this machine has a sound card
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.CountContaining(LogLevel::Info, "No audio device, playing without sound ("), 1);
        EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    }
}

TEST(SpatialMix, LinearRolloffAndGentlePanning) {
    // Full blend, spread 180, minimum distance 1 and maximum 10, so between the two the linear
    // gain is (10 - distance) / 9.
    SpatialSettings sound3D{1.0f, 180.0f, 1.0f, 10.0f, AudioRolloffMode::Linear};
    struct Case {
        float distance;
        float gain;
    };
    for (Case c : {Case{0.5f, 1.0f}, Case{1.0f, 1.0f}, Case{5.5f, 0.5f}, Case{10.0f, 0.0f}, Case{12.0f, 0.0f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(SpatialMixAt(sound3D, {c.distance, 0, 0}).gain, c.gain, 1e-6f);
        // The same distance straight down must give the same gain: direction matters to the pan
        // alone.
        EXPECT_NEAR(SpatialMixAt(sound3D, {0, -c.distance, 0}).gain, c.gain, 1e-6f);
    }

    EXPECT_NEAR(SpatialMixAt(sound3D, {5, 0, 0}).pan, 0.5f, 1e-6f);     // right, at half width
    // The distance is 5, so the pan is -3 / 5 at half width, which is -0.3.
    EXPECT_NEAR(SpatialMixAt(sound3D, {-3, 4, 0}).pan, -0.3f, 1e-6f);   // left and above
    EXPECT_NEAR(SpatialMixAt(sound3D, {0.5f, 0, 0}).pan, 0.25f, 1e-6f); // centring inside the minimum
    // At the listener itself there is no direction to divide out, and the result must be a plain
    // zero.
    EXPECT_EQ(SpatialMixAt(sound3D, {0, 0, 0}).pan, 0.0f);

    SpatialSettings half = sound3D;
    half.blend = 0.5f;
    // Blend mixes the flat gain of 1 with the distance gain, here 0 at distance 12: half of each
    // gives 0.5.
    EXPECT_NEAR(SpatialMixAt(half, {12, 0, 0}).gain, 0.5f, 1e-6f);
    SpatialSettings flat = sound3D;
    flat.blend = 0.0f;
    EXPECT_EQ(SpatialMixAt(flat, {12, 0, 0}).gain, 1.0f);
    EXPECT_EQ(SpatialMixAt(flat, {12, 0, 0}).pan, 0.0f);
    SpatialSettings logarithmic = sound3D;
    logarithmic.rolloff = AudioRolloffMode::Logarithmic;
    // The gain is the minimum over the distance, 1 / 4. Past the maximum the distance counts as
    // 10, so 20 gives 1 / 10 and not silence as in the linear mode.
    EXPECT_NEAR(SpatialMixAt(logarithmic, {4, 0, 0}).gain, 0.25f, 1e-6f);
    EXPECT_NEAR(SpatialMixAt(logarithmic, {20, 0, 0}).gain, 0.1f, 1e-6f); // held beyond the maximum
}
