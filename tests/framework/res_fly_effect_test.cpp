#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/particles/particle_system.h"
#include "framework/ui/res_fly_effect.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace Engine;
using VantaFramework::ResFlyEffect;

namespace {

/// Counts the clips that start, by key.
class CountingOutput final : public AudioOutput {
public:
    explicit CountingOutput(std::map<std::string, int>& starts) : m_Starts(starts) {}
    void Play(const AudioSource& source) override {
        if (source.clip()) ++m_Starts[source.clip()->key()];
    }
    void Stop(const AudioSource&) override {}
    void Pause(const AudioSource&) override {}
    void Resume(const AudioSource&) override {}
    void SetVolume(const AudioSource&) override {}

private:
    std::map<std::string, int>& m_Starts;
};

/// An emitter like the shipped ones, but plain: a burst that slows to a hover, particles that
/// outlive any flight, and a counter 500 units up and to the right.
class ResFlyEffectTest : public ::testing::Test {
protected:
    ResFlyEffectTest() {
        AudioOutput::Install(w.world(), std::make_unique<CountingOutput>(sounds));
        GameObject* go = GameObject::Create("Eft_Coin");
        system = go->AddComponent<ParticleSystem>();
        system->main.loop = false;
        system->main.duration = 0.1f;
        system->main.startLifetime = 10;
        system->main.startSpeed = {100, 300};
        system->main.drag = 6;
        system->main.playOnAwake = false;
        system->emission.rateOverTime = 0;
        system->shape.shapeType = ParticleShapeType::Point;
        system->Stop(); // it started when added, before playOnAwake was turned off
        effect = go->AddComponent<ResFlyEffect>();
        counter = GameObject::Create("CoinTarget")->transform();
        counter->SetPosition({400, 300, 0});
        effect->target = counter;
    }

    /// Frames until the effect is done, at most `seconds`.
    void RunOut(double seconds = 5) {
        for (double t = 0; t < seconds && effect->isPlaying(); t += 0.02) w.Step();
    }

    Testing::TestWorld w;
    std::map<std::string, int> sounds;
    ParticleSystem* system = nullptr;
    ResFlyEffect* effect = nullptr;
    Transform* counter = nullptr;
};

} // namespace

// The UI manager asks for amount / 100 coins or amount / 10 diamonds; the effect shows at most 50.
TEST_F(ResFlyEffectTest, ShowsOneParticlePerHundredCoinsOrTenDiamondsUpToFifty) {
    struct Case {
        const char* what;
        int amount, perParticle, shown;
    };
    for (const Case& c :
         {Case{"3000 coins", 3000, 100, 30}, Case{"200 diamonds", 200, 10, 20}, Case{"5000 coins", 5000, 100, 50},
          Case{"12000 coins", 12000, 100, 50}, Case{"50 coins", 50, 100, 0}, Case{"a negative count", -300, 100, 0}}) {
        SCOPED_TRACE(c.what);
        bool done = false;
        effect->Play(c.amount / c.perParticle, [&] { done = true; });
        w.Step();
        EXPECT_EQ(system->particleCount(), c.shown);
        w.Step(20); // past the burst
        EXPECT_EQ(effect->particlesAliveCount(), c.shown);
        RunOut();
        EXPECT_TRUE(done);
        EXPECT_FALSE(effect->isPlaying());
        EXPECT_EQ(system->particleCount(), 0);
    }
}

TEST_F(ResFlyEffectTest, ARequestWhilePlayingIsDroppedWithItsCallback) {
    int first = 0, second = 0;
    Transform* other = GameObject::Create("DiamondTarget")->transform();
    effect->Play(10, [&] { ++first; });
    w.Step();
    effect->Play(40, other, [&] { ++second; });
    w.Step(30); // in flight
    ASSERT_TRUE(effect->isPlaying());
    effect->Play(other, 40, [&] { ++second; });
    RunOut();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(effect->particlesAliveCount(), 10);
    EXPECT_EQ(effect->target.get(), counter);
    // Once it is over the next request plays, towards its own target.
    effect->Play(other, 5, [&] { ++second; });
    RunOut();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(effect->target.get(), other);
}

// 0.3 s of burst, one take-off a frame (every 0.015 s is every frame at 50 fps), then 0.25 s.
TEST_F(ResFlyEffectTest, TheCallbackRunsOnceAQuarterSecondAfterTheLastTakeOff) {
    int calls = 0;
    int flyingAtCall = -1;
    float calledAt = 0;
    const float start = w.clock().time;
    effect->Play(20, [&] {
        ++calls;
        flyingAtCall = effect->activeCount();
        calledAt = w.clock().time - start;
    });
    w.Step(14);
    EXPECT_FALSE(effect->startMove());
    EXPECT_EQ(effect->activeCount(), 0);
    w.Step();
    EXPECT_TRUE(effect->startMove());
    EXPECT_EQ(effect->activeCount(), 1);
    w.Step(10);
    EXPECT_EQ(effect->activeCount(), 11);
    RunOut();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flyingAtCall, 20);
    EXPECT_NEAR(calledAt, 0.3f + 20 * 0.02f + 0.25f, 0.03f);
    w.Step(100);
    EXPECT_EQ(calls, 1);
    // The award sound once, a flying sound for particles 0, 3, 6, ..., 18.
    EXPECT_EQ(sounds["Sfx/sfx_getAward"], 1);
    EXPECT_EQ(sounds["Sfx/sfx_flyCoin"], 7);
}

// The counter is measured in the emitter's own space: a moved, turned and scaled emitter still
// sends its particles to where the counter is, and each one is gone on arrival, long before its
// lifetime would end.
TEST_F(ResFlyEffectTest, ParticlesFlyToTheCounterAndDieThere) {
    struct Case {
        const char* what;
        Vector3 at;
        float turn, scale;
    };
    for (const Case& c : {Case{"at the origin", {0, 0, 0}, 0, 1}, Case{"moved and turned", {-300, -200, 0}, 90, 1},
                          Case{"scaled up", {100, -100, 0}, 0, 2.5f}}) {
        SCOPED_TRACE(c.what);
        effect->transform()->SetPosition(c.at);
        effect->transform()->SetLocalEulerAngles({0, 0, c.turn});
        effect->transform()->SetLocalScale({c.scale, c.scale, 1});
        effect->Play(30, nullptr);
        const Vector3 goal = effect->transform()->InverseTransformPoint(counter->position());
        float nearest = 1e9f;
        int frames = 0;
        while (effect->isPlaying() && frames++ < 250) {
            w.Step();
            if (system->particleCount() > 0) {
                nearest = std::min(nearest, (system->particles().front().position - goal).xy().magnitude());
            }
        }
        EXPECT_FALSE(effect->isPlaying());
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_LT(frames, 150); // 3 s: they died on arrival, not of age (10 s)
        EXPECT_LT(nearest, 30.0f);
    }
}

TEST_F(ResFlyEffectTest, ParticlesStayTogetherWhileTheyBurstAndFlyInTheOrderTheyLeft) {
    effect->Play(12, nullptr);
    w.Step(15); // the flight has begun: one particle is off
    ASSERT_EQ(effect->activeCount(), 1);
    const Vector3 goal = counter->position();
    const auto distance = [&](int i) {
        return (system->particles()[static_cast<size_t>(i)].position - goal).magnitude();
    };
    const float waiting = distance(11);
    w.Step(5);
    // Those in flight got closer, the rest only drift to rest where the burst left them.
    EXPECT_LT(distance(0), distance(5));
    EXPECT_NEAR(distance(11), waiting, 5.0f);
}

TEST_F(ResFlyEffectTest, WithoutAParticleSystemNothingPlaysAndOneErrorSaysSo) {
    LogCapture log;
    auto* bare = GameObject::Create("Bare")->AddComponent<ResFlyEffect>();
    bool called = false;
    bare->Play(10, [&] { called = true; });
    w.Step(100);
    EXPECT_FALSE(called);
    EXPECT_FALSE(bare->isPlaying());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "ResFlyEffect Bare has no ParticleSystem: nothing flies");
}
