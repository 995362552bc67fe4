/*
 * Checks that an audio source tells the world's installed output what should be heard, and when. A
 * recording output turns each call into a line of text, and the test drives one source through
 * play, volume, mute, pause and the end of its clip, then compares the whole list. Order and
 * absence both count, since an extra or missing report makes the lists differ.
 */
#include "engine/asset/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

/// Writes each report as "<what> <source name>", volumes with the heard value.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string>& events) : m_Events(events) {}
    void Play(const AudioSource& s) override { m_Events.push_back("play " + s.name()); }
    void Stop(const AudioSource& s) override { m_Events.push_back("stop " + s.name()); }
    void Pause(const AudioSource& s) override { m_Events.push_back("pause " + s.name()); }
    void Resume(const AudioSource& s) override { m_Events.push_back("resume " + s.name()); }
    void SetVolume(const AudioSource& s) override {
        // A muted source is written as volume 0 whatever its own volume is; to_string prints six
        // decimals, hence "0.500000" in the expected list.
        m_Events.push_back("volume " + s.name() + " " + std::to_string(s.mute() ? 0.0f : s.volume()));
    }

private:
    // A reference, because the output is handed over to Install while the test goes on reading the
    // list.
    std::vector<std::string>& m_Events;
};

} // namespace

TEST(AudioOutput, SourcesReportWhatShouldBeHeard) {
    std::vector<std::string> events; // outlives the world that reports to it
    Testing::TestWorld w;
    AudioOutput::Install(w.world(), std::make_unique<RecordingOutput>(events));
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->Stop(); // nothing was sounding: nothing to report
    source->SetClip(std::make_shared<AudioClip>("Sfx/tenth", "", 0.1f));
    source->Play();
    source->SetVolume(0.5f);
    source->SetMute(true);
    source->Pause();
    source->UnPause();
    // Five steps of 0.02 s reach the clip's 0.1 s, so this "stop" comes without a call to Stop.
    w.Step(5); // the clip ends by itself
    source->Play();
    source->SetClip(nullptr); // a new clip stops the old one
    EXPECT_EQ(events, (std::vector<std::string>{
                          "play Speaker",
                          "volume Speaker 0.500000",
                          "volume Speaker 0.000000",
                          "pause Speaker",
                          "resume Speaker",
                          "stop Speaker",
                          "play Speaker",
                          "stop Speaker",
                      }));

    AudioOutput::Install(w.world(), nullptr); // back to silence
    source->SetVolume(1.0f);
    EXPECT_EQ(events.size(), 8u);
}
