// Game seconds simulated per second of one core (the thread's processor time, so other work on
// the machine does not count): six-fighter Team matches played headless (the arenas as the seeds
// draw them), and, in the same run, raw Box2D stepping the same arenas and fighter bodies for as
// long, with the ratio of the two.
//
// The raw twin of a match is built from the match itself once its fighters stand at their born
// points: every solid collider of the arena and of the fighters becomes the same Box2D fixtures
// (the shapes the collider gives Box2D, friction, bounce, the body's mass and type, the layer
// filter with each collider's ignored layers, pass-through contacts). Triggers stay out of Box2D
// as they do in the game, and headless matches have no spent cases, so the twin has neither. Its
// fighters walk as a plain Box2D game would, by velocity, so walls stop them: they turn or jump
// when they stall and now and then on their own, and head for the middle from their own half.
#include "app/game_run.h"
#include "battle/arena/platform.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "content/content.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/pose2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_frame.h"
#include "engine/physics/shape_list.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Collider2D;
using Engine::Rigidbody2D;
using Scrapfur::Constants;

constexpr float kStep = 0.02f;
constexpr int kMatches = 10;
/// Seconds a raw fighter may fail to move before it does something about it.
constexpr float kStallTime = 1.0f;

/// What a raw fixture remembers for the contact listener.
struct RawFixture {
    int layer = 0;
    uint32_t passThrough = 0;
};

/// The Box2D bodies of one match, stepped by Box2D alone.
class RawTwin : public b2ContactListener {
public:
    explicit RawTwin(const Scrapfur::GameManager& match) : m_World(b2Vec2(0, -9.81f)) {
        m_World.SetAllowSleeping(false);
        m_World.SetContactListener(this);
        Mirror(match.mapRoot.get());
        Mirror(match.roleRoot.get());
        for (const auto& ref : match.roleList) {
            const Scrapfur::Role* role = ref.get();
            auto found = role ? m_Bodies.find(role->rigid.get()) : m_Bodies.end();
            if (found == m_Bodies.end()) continue;
            b2Body* body = found->second;
            m_Walkers.push_back({body, body->GetPosition().x < 0 ? 1.0f : -1.0f, body->GetPosition().x});
        }
        m_Random.Seed(static_cast<uint64_t>(m_Walkers.size()) * 7919u + m_Fixtures.size());
    }

    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) Step();
        benchmark::DoNotOptimize(m_Events);
    }

    void BeginContact(b2Contact*) override { ++m_Events; }
    void EndContact(b2Contact*) override { ++m_Events; }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const auto* a = reinterpret_cast<const RawFixture*>(contact->GetFixtureA()->GetUserData().pointer);
        const auto* b = reinterpret_cast<const RawFixture*>(contact->GetFixtureB()->GetUserData().pointer);
        if ((a->passThrough >> b->layer & 1u) || (b->passThrough >> a->layer & 1u)) contact->SetEnabled(false);
    }

private:
    struct Walker {
        b2Body* body;
        float dir;
        float lastX;
        float stalled = 0;
        float untilTurn = 0;
    };
    struct Mover {
        b2Body* body;
        b2Vec2 axis;
        float speed;
        float timer;
    };

    void Mirror(Engine::Transform* root) {
        if (!root) return;
        for (Collider2D* c : root->gameObject()->GetComponentsInChildren<Collider2D>()) {
            if (c->isTrigger() || !c->IsSimulated()) continue;
            Rigidbody2D* rb = c->attachedRigidbody();
            b2Body* body = rb ? BodyOf(*rb) : StaticBody(*c);
            Engine::ShapeList shapes;
            c->BuildShapes(Engine::ShapeFrame::Between(Engine::Pose2D::Of(*c->transform()), body->GetTransform()),
                           shapes);
            const int layer = Engine::LayerMask::Simulated(c->gameObject()->layer());
            auto& data = *m_Fixtures.emplace_back(
                std::make_unique<RawFixture>(RawFixture{layer, static_cast<uint32_t>(c->passThroughLayers())}));
            for (const Engine::Shape& shape : shapes.shapes()) {
                b2FixtureDef def;
                def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
                def.density = 1;
                def.friction = c->material().friction;
                def.restitution = c->material().bounciness;
                def.filter.categoryBits = static_cast<uint16_t>(1u << layer);
                def.filter.maskBits = static_cast<uint16_t>(MaskOf(layer) & ~c->ignoredLayers());
                def.userData.pointer = reinterpret_cast<uintptr_t>(&data);
                body->CreateFixture(&def);
            }
            if (rb) ApplyMass(*rb, body);
        }
    }

    static uint16_t MaskOf(int layer) {
        uint16_t mask = 0;
        for (int other = 0; other < 16; ++other) {
            if (!Engine::Physics2D::GetIgnoreLayerCollision(layer, other)) mask |= static_cast<uint16_t>(1u << other);
        }
        return mask;
    }

    b2Body* BodyOf(const Rigidbody2D& rb) {
        if (auto found = m_Bodies.find(&rb); found != m_Bodies.end()) return found->second;
        const Engine::Pose2D pose = Engine::Pose2D::Of(*rb.transform());
        b2BodyDef def;
        def.type = rb.bodyType() == Engine::RigidbodyType2D::Dynamic     ? b2_dynamicBody
                   : rb.bodyType() == Engine::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                         : b2_staticBody;
        def.position = Engine::ToB2(pose.origin);
        def.angle = pose.Angle();
        def.gravityScale = rb.gravityScale();
        def.fixedRotation = rb.freezeRotation();
        b2Body* body = m_World.CreateBody(&def);
        m_Bodies.emplace(&rb, body);
        // A moving platform goes back and forth along its turn, on its own clock.
        if (const auto* platform = rb.gameObject()->GetComponent<Scrapfur::Platform>()) {
            m_Movers.push_back(
                {body, b2Vec2(std::cos(def.angle), std::sin(def.angle)), platform->moveSpeed, platform->timer});
        }
        return body;
    }

    b2Body* StaticBody(const Collider2D& c) {
        const Engine::Pose2D pose = Engine::Pose2D::Of(*c.transform());
        b2BodyDef def;
        def.position = Engine::ToB2(pose.origin);
        def.angle = pose.Angle();
        return m_World.CreateBody(&def);
    }

    /// As the game sets it: the colliders give the centre and spread of mass, the body its mass.
    static void ApplyMass(const Rigidbody2D& rb, b2Body* body) {
        if (body->GetType() != b2_dynamicBody) return;
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        const float arm = b2Dot(data.center, data.center);
        data.I = data.mass > 0 ? (data.I - data.mass * arm) * (rb.mass() / data.mass) + rb.mass() * arm : 0;
        data.mass = rb.mass();
        body->SetMassData(&data);
    }

    void Step() {
        for (Mover& m : m_Movers) {
            m.timer += kStep;
            const float dir = std::sin(m.timer) < 0 ? -1.0f : 1.0f;
            m.body->SetLinearVelocity(dir * m.speed * m.axis);
        }
        for (Walker& w : m_Walkers) Walk(w);
        m_World.Step(kStep, 8, 3);
    }

    void Walk(Walker& w) {
        const b2Vec2 v = w.body->GetLinearVelocity();
        const float x = w.body->GetPosition().x;
        const bool grounded = std::fabs(v.y) < 0.01f;
        w.stalled = std::fabs(x - w.lastX) < 0.2f * Constants::RoleMovespeed * kStep ? w.stalled + kStep : 0;
        w.lastX = x;
        w.untilTurn -= kStep;
        float vy = v.y;
        if (w.stalled >= kStallTime) {
            if (grounded && m_Random.Range(0, 2) == 0) vy = Constants::RoleJumpforce;
            else w.dir = -w.dir;
            w.stalled = 0;
        } else if (w.untilTurn <= 0) {
            w.untilTurn = m_Random.Range(1.0f, 5.0f);
            w.dir = (x < 0) == (m_Random.Range(0, 5) > 0) ? 1.0f : -1.0f;
            if (grounded && m_Random.Range(0, 3) == 0) vy = Constants::RoleJumpforce;
        }
        w.body->SetLinearVelocity({w.dir * Constants::RoleMovespeed, vy});
    }

    b2World m_World;
    std::map<const Rigidbody2D*, b2Body*> m_Bodies;
    std::vector<std::unique_ptr<RawFixture>> m_Fixtures;
    std::vector<Walker> m_Walkers;
    std::vector<Mover> m_Movers;
    Engine::RandomGenerator m_Random;
    int m_Events = 0;
};

/// Seconds of this thread's processor time: what the run costs one core, however busy the
/// machine's other cores are.
double CoreSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Whole six-fighter Team matches (the player on the autopilot), start sequence to podium,
/// each followed by its raw twin.
void BM_TeamMatchAgainstRawBox2D(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("scrapfur-bench-" + std::to_string(::getpid()));
    Engine::PreferenceStore::Current().Open(dir / Engine::PreferenceStore::kFileName);
    double simulated = 0, gameTime = 0, rawTime = 0;
    uint64_t seed = 1;
    Scrapfur::RunSettings runSettings;
    runSettings.registerContent = Scrapfur::Content::RegisterAll;
    for (auto _ : state) {
        for (int i = 0; i < kMatches; ++i) {
            Scrapfur::GameRun run(runSettings);
            Scrapfur::MatchSettings settings;
            settings.mode = Scrapfur::GameModelType::Team;
            settings.seed = seed++;
            Scrapfur::MatchSession session(run, settings);
            double start = CoreSeconds();
            session.StepUntilRunning();
            gameTime += CoreSeconds() - start;
            RawTwin twin(*session.gameManager());
            start = CoreSeconds();
            session.Run();
            gameTime += CoreSeconds() - start;
            const double seconds = session.Elapsed();
            simulated += seconds;
            start = CoreSeconds();
            twin.Run(seconds);
            rawTime += CoreSeconds() - start;
        }
    }
    Engine::PreferenceStore::Current().Close();
    std::filesystem::remove_all(dir);
    Engine::Log::SetConsoleEnabled(true);
    state.counters["gameSecondsPerCoreSecond"] = simulated / gameTime;
    state.counters["rawSecondsPerCoreSecond"] = simulated / rawTime;
    state.counters["gameToRaw"] = rawTime / gameTime;
}
BENCHMARK(BM_TeamMatchAgainstRawBox2D)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
