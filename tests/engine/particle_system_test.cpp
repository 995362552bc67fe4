/*
 * Plays particle effects in a small test world and checks how many particles live, where they are
 * and how they are drawn. Time passes in two ways: stepping the world runs playing systems along
 * with everything else in steps of 0.02 s, while Simulate advances one system by a given time.
 * Particles come in through the emission settings, Emit or SetParticles, and are read back through
 * particles() or GetParticles. Tests about looks add a camera, build a scene draw list and measure
 * the corners of its first quad.
 */
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/scene_draw_list.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;

namespace {

/// An emitter at the origin that only emits what a test asks for.
class Particles : public ::testing::Test {
protected:
    // The member w is already built when this body runs, so the new object has a world to live in.
    // With no rate, no autoplay and no speed, particles stay where they are born and counts are
    // exact unless a test changes a setting.
    Particles() {
        system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startSpeed = 0;
        system->main.startLifetime = 1;
        system->emission.rateOverTime = 0;
    }

    Testing::TestWorld w;
    // Owned by its game object; the fixture only borrows the pointer and must not delete it.
    ParticleSystem* system = nullptr;
};

} // namespace

// At 30 a second a 0.02 s step is worth 0.6 of a particle, so the remainder has to carry over from
// step to step. Rounding each step on its own would give 0 or 50 after 50 steps. The lifetime of
// 10 s keeps deaths out of the count.
TEST_F(Particles, RateEmitsEvenlyOverTime) {
    system->emission.rateOverTime = 30;
    system->main.startLifetime = 10;
    system->Play();
    w.Step(50); // one second
    EXPECT_EQ(system->particleCount(), 30);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(Particles, BurstsComeOutOncePerCycleWhileLooping) {
    system->main.duration = 1;
    system->main.startLifetime = 10;
    // The first burst gives 5 at the start, the second 2 particles three times, at 0.5, 0.6 and
    // 0.7 s. One cycle is therefore 5 + 2 × 3 = 11, and the next cycle opens with another 5,
    // making 16.
    system->emission.bursts = {{0, 5, 1, 0.01f}, {0.5f, 2, 3, 0.1f}};
    system->Play();
    w.Step(1);
    EXPECT_EQ(system->particleCount(), 5);
    w.Step(49);
    EXPECT_EQ(system->particleCount(), 11);
    w.Step(1); // the second cycle begins
    EXPECT_EQ(system->particleCount(), 16);
}

// Emitting and playing end at different moments. After 30 steps (0.6 s) the 0.5 s duration is
// over, but the burst's particles live for 1 s, so the system still counts as playing. At 55 steps
// (1.1 s) they are gone and it ends by itself.
TEST_F(Particles, OneShotEndsWhenItsLastParticleDies) {
    system->main.loop = false;
    system->main.duration = 0.5f;
    system->main.startLifetime = 1;
    system->emission.bursts = {{0, 3, 1, 0.01f}};
    system->Play();
    w.Step(30);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 3);
    w.Step(25);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
    w.Step(50);
    EXPECT_EQ(system->particleCount(), 0); // no second cycle
}

TEST_F(Particles, StopEndsEmissionAndClearEndsParticles) {
    system->emission.rateOverTime = 50;
    system->main.startLifetime = 10;
    system->Play();
    w.Step(10);
    system->Stop();
    // Counted after Stop, so any particle emitted during the next ten steps would show. Unlike a
    // one-shot running out, a stopped system no longer counts as playing even while particles are
    // left.
    int left = system->particleCount();
    EXPECT_GT(left, 0);
    w.Step(10);
    EXPECT_EQ(system->particleCount(), left);
    EXPECT_FALSE(system->isPlaying());
    system->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(Particles, MaxParticlesCapsEveryWayIn) {
    system->main.maxParticles = 4;
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 4);
    // Default particles must count as alive here, because SetParticles drops those with no
    // lifetime left and the count would then fall below the cap of 4.
    std::vector<Particle> many(9, Particle{});
    system->SetParticles(many);
    EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(Particles, PlayOnAwakeStartsWhenEnabledAndDisablingClears) {
    // A second system is needed because the fixture's own has playOnAwake switched off. It plays
    // as soon as it is added, before any step.
    ParticleSystem* spark = GameObject::Create("Spark")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(spark->isPlaying());
    spark->Emit(3);
    spark->gameObject()->SetActive(false);
    EXPECT_EQ(spark->particleCount(), 0);
    EXPECT_FALSE(spark->isPlaying());
    spark->gameObject()->SetActive(true); // a pooled effect plays again when handed out
    EXPECT_TRUE(spark->isPlaying());
}

TEST_F(Particles, StartValuesStayInTheirRanges) {
    system->main.startLifetime = {0.5f, 1.5f};
    system->main.startSize = {0.1f, 0.3f};
    system->main.startSpeed = {2, 4};
    // The two ends differ only in green, so red has to stay exactly 1 while green may land
    // anywhere between 0 and 1.
    system->main.startColor = {Color{1, 0, 0, 1}, Color{1, 1, 0, 1}};
    system->shape.shapeType = ParticleShapeType::Point;
    system->Emit(200);
    for (const Particle& p : system->particles()) {
        EXPECT_GE(p.startLifetime, 0.5f);
        EXPECT_LE(p.startLifetime, 1.5f);
        // No time has passed since Emit, so the two lifetimes are still exactly equal.
        EXPECT_EQ(p.remainingLifetime, p.startLifetime);
        EXPECT_GE(p.startSize, 0.1f);
        EXPECT_LE(p.startSize, 0.3f);
        float speed = p.velocity.magnitude();
        // The speed is recomputed from the velocity's components, so it needs a little slack for
        // rounding that the stored values do not.
        EXPECT_GE(speed, 2 - 1e-4f);
        EXPECT_LE(speed, 4 + 1e-4f);
        EXPECT_EQ(p.startColor.r, 1.0f);
        EXPECT_GE(p.startColor.g, 0.0f);
        EXPECT_LE(p.startColor.g, 1.0f);
    }
}

TEST_F(Particles, ShapesPlaceAndAimParticles) {
    system->main.startSpeed = 1;
    struct Case {
        const char* what;
        ParticleShapeType type;
        float radius, thickness, angle, arc;
    };
    const std::vector<Case> cases = {
        {"point over a half circle", ParticleShapeType::Point, 1, 1, 0, 180},
        {"circle, anywhere inside", ParticleShapeType::Circle, 2, 1, 0, 360},
        {"circle edge", ParticleShapeType::Circle, 2, 0, 0, 360},
        {"cone to the right", ParticleShapeType::Cone, 0.5f, 1, 20, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Particles of the previous shape would otherwise be checked against this shape's rules.
        system->Clear();
        system->shape = {c.type, c.radius, c.thickness, c.angle, c.arc};
        system->Emit(300);
        for (const Particle& p : system->particles()) {
            Vector2 at = p.position.xy();
            // In degrees from -180 to 180, with 0 along +x, so an arc of 180 covers the headings
            // from 0 to 180.
            float heading = std::atan2(p.velocity.y, p.velocity.x) * Mathf::Rad2Deg;
            switch (c.type) {
            case ParticleShapeType::Point:
                EXPECT_EQ(at, Vector2::zero());
                EXPECT_GE(heading, -1e-3f);
                EXPECT_LE(heading, 180 + 1e-3f);
                break;
            case ParticleShapeType::Circle:
                EXPECT_LE(at.magnitude(), c.radius + 1e-4f);
                if (c.thickness == 0) {
                    // A thickness of 0 leaves only the rim: each particle sits at the full radius
                    // of 2, not merely within it.
                    EXPECT_NEAR(at.magnitude(), c.radius, 1e-4f);
                }
                // Outwards from the centre.
                EXPECT_GT(Vector2::Dot(at, p.velocity.xy()), 0.0f);
                break;
            case ParticleShapeType::Cone:
                // The cone's base is a line along y through the emitter, and the cone opens
                // towards +x. The heading grows in proportion to the height on that line: with
                // radius 0.5 and angle 20, a particle at y = 0.25 flies at 10 degrees.
                EXPECT_EQ(at.x, 0.0f);
                EXPECT_LE(std::fabs(at.y), c.radius + 1e-4f);
                EXPECT_LE(std::fabs(heading), c.angle + 1e-3f);
                // The edges of the base spread the most.
                EXPECT_NEAR(heading, at.y / c.radius * c.angle, 1e-2f);
                break;
            }
        }
    }
}

TEST_F(Particles, GravityPullsDownInBothSpaces) {
    system->main.gravityModifier = 1;
    system->main.startLifetime = 10;
    system->Emit(1);
    system->Simulate(1);
    EXPECT_NEAR(system->particles()[0].velocity.y, -9.81f, 1e-4f);

    // Local space against a parent turned upside down: gravity still points down in the world.
    system->Clear();
    // Velocity is read in the emitter's own turned axes, where the world's down is up. That is why
    // the same pull of 9.81 is expected with a positive sign below.
    system->transform()->SetEulerAngles({0, 0, 180});
    system->Emit(1);
    system->Simulate(1);
    EXPECT_NEAR(system->particles()[0].velocity.y, 9.81f, 1e-3f);
}

TEST_F(Particles, LocalParticlesFollowTheEmitterWorldOnesStay) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    SceneDrawList scene;
    system->main.startSize = 1;
    // Builds the list afresh on each call, so it sees the emitter's latest position. Corners 0 and
    // 2 lie opposite each other, so their average is the middle of the quad. The list needs the
    // camera created above.
    auto drawnCentre = [&] {
        scene.Build(w.world(), 1);
        const DrawQuad& q = scene.list().quads().at(0);
        return (q.corners[0] + q.corners[2]) * 0.5f;
    };
    system->shape.shapeType = ParticleShapeType::Point;
    system->transform()->SetPosition({1, 0, 0});
    system->Emit(1);
    system->transform()->SetPosition({3, 0, 0});
    EXPECT_NEAR(drawnCentre().x, 3, 1e-4f);

    // Emptied first so that quad 0 belongs to the new particle. The same moves now leave it at x =
    // 1, where it was emitted, instead of taking it along to 3.
    system->Clear();
    system->main.simulationSpace = ParticleSpace::World;
    system->transform()->SetPosition({1, 0, 0});
    system->Emit(1);
    system->transform()->SetPosition({3, 0, 0});
    EXPECT_NEAR(drawnCentre().x, 1, 1e-4f);
    // No sprite was set on this system, so its particles are drawn as dots.
    EXPECT_EQ(scene.list().batches().at(0).fill, DrawFill::Dot);
}

TEST_F(Particles, ColourAndSizeFollowLife) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    SceneDrawList scene;
    system->main.startLifetime = 2;
    system->main.startSize = 2;
    system->main.startColor = Color{0, 1, 0, 1};
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = {{0, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = {{0, 1}, {1, 0}};
    system->Emit(1);
    // Half a second of a 2 s life: both curves run from 1 to 0 and stand at 0.75. Alpha becomes 1
    // × 0.75, and the size 2 × 0.75 = 1.5. The curve's colour multiplies the start colour, so
    // green stays 1.
    system->Simulate(0.5f); // a quarter of its life
    scene.Build(w.world(), 1);
    const DrawQuad& q = scene.list().quads().at(0);
    EXPECT_NEAR(q.color.a, 0.75f, 1e-5f);
    EXPECT_EQ(q.color.g, 1.0f);
    EXPECT_NEAR((q.corners[1] - q.corners[0]).magnitude(), 1.5f, 1e-4f);
}

TEST_F(Particles, LiveParticlesCanBeReadAndWrittenBack) {
    // How a coin fly-in steers its particles: read them, move them, kill the ones that arrived.
    system->main.startLifetime = 5;
    system->main.maxParticles = 3;
    system->Emit(3);
    std::vector<Particle> buffer(system->main.maxParticles);
    ASSERT_EQ(system->GetParticles(buffer), 3);
    buffer[0].position = {4, 4, 0};
    buffer[1].remainingLifetime = 0;
    // The killed particle is handed back with the others, and SetParticles leaves it out, so two
    // of three remain. The moved one keeps its place at the front.
    system->SetParticles(std::span<const Particle>(buffer.data(), 3));
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_EQ(system->particles()[0].position, (Vector3{4, 4, 0}));

    std::vector<Particle> small(1);
    // Two particles are alive but the buffer holds one: GetParticles fills what fits and returns
    // the number copied.
    EXPECT_EQ(system->GetParticles(small), 1);
}

TEST_F(Particles, StretchedParticlesLieAlongTheirFlight) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    SceneDrawList scene;
    system->renderMode = ParticleRenderMode::Stretch;
    system->lengthScale = 2;
    system->speedScale = 0.25f;
    struct Case {
        const char* name;
        Vector3 velocity;
        float rotation;
        Vector2 length; // the quad's bottom edge, corner 0 to corner 1
    };
    const Case cases[] = {
        {"flying up", {0, 4, 0}, 0, {0, 2}},        // 0.5 × 2 + 4 × 0.25
        {"at rest, turned", {0, 0, 0}, 90, {0, 1}}, // along its rotation, size × lengthScale
    };
    for (const Case& c : cases) {
        Particle p;
        p.startSize = 0.5f;
        p.velocity = c.velocity;
        p.rotation = c.rotation;
        // SetParticles replaces what was there, so quad 0 is this case's particle and not the one
        // before.
        system->SetParticles(std::span<const Particle>(&p, 1));
        scene.Build(w.world(), 1);
        const DrawQuad& q = scene.list().quads().at(0);
        Vector2 along = q.corners[1] - q.corners[0];
        EXPECT_NEAR(along.x, c.length.x, 1e-4f) << c.name;
        EXPECT_NEAR(along.y, c.length.y, 1e-4f) << c.name;
        EXPECT_NEAR((q.corners[3] - q.corners[0]).magnitude(), 0.5f, 1e-4f) << c.name << ": as wide as its size";
    }
}

TEST_F(Particles, DragSlowsParticlesExponentiallyAndGravityStillPulls) {
    system->main.startLifetime = 10;
    system->main.startSpeed = 10;
    system->main.drag = 3;
    system->shape.shapeType = ParticleShapeType::Point;
    system->shape.arc = 0; // straight along +x
    system->Emit(1);
    // Fifty steps make one second, leaving 10 × e^-3, about 0.498. Taking off 3 × 0.02 of the
    // speed per step instead would leave 10 × 0.94^50, about 0.453, far outside the tolerance.
    for (int i = 0; i < 50; ++i) system->Simulate(0.02f);
    EXPECT_NEAR(system->particles()[0].velocity.x, 10 * std::exp(-3.0f), 1e-3f);

    // Falling from rest, drag only resists what gravity has added so far.
    system->Clear();
    system->main.startSpeed = 0;
    system->main.gravityModifier = 1;
    system->Emit(1);
    system->Simulate(0.02f);
    // The full 0.1962 is expected, so drag has to act before gravity is added within a step. The
    // other way round, the speed would already be cut to about 0.185.
    EXPECT_NEAR(system->particles()[0].velocity.y, -9.81f * 0.02f, 1e-5f);
}

TEST_F(Particles, AMovingWorldEmitterLeavesAnUnbrokenTrailAndRestartsWhereItIs) {
    system->main.simulationSpace = ParticleSpace::World;
    system->main.startLifetime = 10;
    system->shape.shapeType = ParticleShapeType::Point;
    system->emission.rateOverTime = 200; // four per 0.02 s step
    system->Play();
    for (int step = 0; step < 5; ++step) {
        // Moved before simulating, so each step covers the way from the last position to this one.
        // Its four particles are spread along that unit, 0.25 apart.
        system->transform()->SetPosition({static_cast<float>(step), 0, 0}); // 1 unit per step
        system->Simulate(0.02f);
    }
    std::vector<float> xs;
    for (const Particle& p : system->particles()) xs.push_back(p.position.x);
    // Sorted so that neighbours on the trail can be compared whatever order the system keeps them
    // in. Five steps of four make 20.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 20u);
    EXPECT_NEAR(xs.front(), 0, 1e-5f) << "the first step has no way behind it";
    EXPECT_NEAR(xs.back(), 4, 1e-5f);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i] - xs[i - 1], 0.25f + 1e-4f) << "gap before " << i;

    // Played again far away (a pooled effect shown elsewhere): nothing is spread back to the old place.
    system->Clear();
    // Play is called while the emitter still stands at x = 4 and the move comes after. The trail
    // must therefore start from where the first simulated step finds the emitter, or the four
    // particles would be strewn over the 96 units between.
    system->Play();
    system->transform()->SetPosition({100, 0, 0});
    system->Simulate(0.02f);
    ASSERT_EQ(system->particleCount(), 4);
    for (const Particle& p : system->particles()) EXPECT_NEAR(p.position.x, 100, 1e-4f);
}
