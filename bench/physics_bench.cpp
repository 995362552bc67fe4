// One physics step of an arena-like scene: a floor, platforms and walls, six capsule fighters
// walking, each with a sensing circle, and twenty bullets in flight. Measured through our layer
// (components, transform sync, trigger pass, contact delivery; fighters walk by translation, as
// the game's do) and through raw Box2D with the same solid bodies as the baseline (walked by
// velocity, the way plain Box2D walks them; our triggers stay out of Box2D, as our trigger pass
// finds their overlaps, which the raw step does not do).
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

using namespace Engine;

// Counts heap allocations, to show that a step in steady state makes none.
namespace {
// Only grows, since deletes are not subtracted, so a reader takes a snapshot before and after and
// uses the difference.
size_t g_Allocations = 0;
}
// Replaces the global operator new for the whole program, not just for the physics code. A zero
// size asks malloc for one byte, because malloc(0) may return null and that would be mistaken for
// running out of memory.
void* operator new(size_t size) {
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC cannot see that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Seconds per step, so 50 steps make one simulated second. Both arenas use it to move bullets and
// to step, which keeps their speeds alike.
constexpr float kStep = 0.02f;
constexpr int kFighters = 6;
constexpr int kBullets = 20;

// Holds the full width and height. SetAsBox wants half extents, so RawArena halves them.
struct Block {
    Vector2 center, size;
};
// The floor's top is at y = -0.5 + 1/2 = 0, which the fighters' start height relies on. The walls'
// inner faces are at x = ±19.5, half a unit beyond the bullets' limit.
const Block kStatics[] = {
    {{0, -0.5f}, {40, 1}},                                           // floor
    {{-6, 3}, {5, 0.4f}},  {{6, 3}, {5, 0.4f}}, {{0, 6}, {6, 0.4f}}, // platforms
    {{-20, 5}, {1, 10}},   {{20, 5}, {1, 10}},                       // walls
};

float FighterX(int i) { return -15.0f + 6.0f * i; }
// Starts run from x = -18 to 16.2 in five rows, y = 0.6 to 1.8. A standing fighter is 1.4 high, so
// the two upper rows pass over its head.
Vector2 BulletStart(int i) { return {-18.0f + 1.8f * i, 0.6f + 0.3f * (i % 5)}; }
float BulletSpeed(int i) { return i % 2 ? 25.0f : -25.0f; }

/// Counts contact callbacks: what the game's handlers cost at least.
struct Counter : Component {
    int count = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++count; }
    void OnTriggerStay2D(Collider2D*) override { ++count; }
    void OnTriggerExit2D(Collider2D*) override { ++count; }
    void OnCollisionEnter2D(const Collision2D&) override { ++count; }
};

class OurArena {
public:
    OurArena() : m_World(std::make_unique<ManualTimeSource>(0)) {
        for (const Block& b : kStatics) {
            GameObject* go = GameObject::Create("Ground");
            go->SetLayer(LayerMask::NameToLayer("Ground"));
            go->transform()->SetPosition(b.center);
            go->AddComponent<BoxCollider2D>()->SetSize(b.size);
        }
        for (int i = 0; i < kFighters; ++i) {
            GameObject* go = GameObject::Create("Fighter");
            go->SetLayer(LayerMask::NameToLayer("Role"));
            // Half the capsule's height of 1.4, so its foot starts exactly on the floor's top.
            go->transform()->SetPosition({FighterX(i), 0.7f});
            go->AddComponent<CapsuleCollider2D>()->SetSize({0.6f, 1.4f});
            go->AddComponent<Counter>();
            auto* rb = go->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(2);
            rb->SetFreezeRotation(true);
            // As a child of the fighter, the circle follows it without any code in Step. Fighters
            // start 6 apart, so a radius of 6 reaches into the neighbours' capsules.
            GameObject* scope = GameObject::Create("SearchScope", go->transform());
            scope->SetLayer(LayerMask::NameToLayer("Trigger"));
            auto* circle = scope->AddComponent<CircleCollider2D>();
            circle->SetRadius(6);
            circle->SetTrigger(true);
            m_Fighters.push_back(go->transform());
        }
        for (int i = 0; i < kBullets; ++i) {
            GameObject* go = GameObject::Create("Bullet");
            go->SetLayer(LayerMask::NameToLayer("Bullet"));
            go->transform()->SetPosition(BulletStart(i));
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize({0.3f, 0.1f});
            box->SetTrigger(true);
            auto* rb = go->AddComponent<Rigidbody2D>();
            // Kinematic bodies ignore gravity and pushes, so a bullet moves only where Step sends
            // it.
            rb->SetBodyType(RigidbodyType2D::Kinematic);
            m_Bullets.push_back(rb);
        }
        m_Physics = &PhysicsWorld::Of(m_World);
        // Needs m_Physics set, as Step uses it. These steps also count in m_Steps, so measuring
        // starts at 100 and the fighters first turn 50 steps later.
        for (int i = 0; i < 100; ++i) Step(); // settle on the floor
    }

    void Step() {
        ++m_Steps;
        for (int i = 0; i < kFighters; ++i) {
            // The quotient numbers the leg and adding i makes neighbours walk opposite ways.
            // Fighter 0 goes left up to step 149 (0 % 2 = 0), then right from step 150 (1 % 2 =
            // 1). A full leg is 150 * 3.5 * 0.02 = 10.5 units.
            float dir = ((m_Steps / 150 + i) % 2) ? 1.0f : -1.0f;
            m_Fighters[i]->Translate({dir * 3.5f * kStep, 0, 0});
        }
        for (int i = 0; i < kBullets; ++i) {
            Rigidbody2D* rb = m_Bullets[i];
            Vector2 next = rb->position() + Vector2{BulletSpeed(i) * kStep, 0};
            // Tests the next position, so a bullet turns back before it reaches a wall. Bullet 1
            // starts at -16.2 and gains 0.5 a step: after 70 steps it is at 18.8, the next would
            // be 19.3, so step 71 returns it to its start.
            if (next.x < -19 || next.x > 19) {
                rb->transform()->SetPosition(BulletStart(i)); // back to the pool and out again
            } else {
                rb->MovePosition(next);
            }
        }
        m_Physics->Simulate(kStep);
    }

    // Casts five lines per fighter, 30 a call, against the Ground layer alone. Nothing moves here,
    // so repeated calls cast the same lines again. The ground rays start 0.7 below the centre, at
    // the capsule's foot, and the sight line ends at the fixed world point (0, 1).
    void Queries() {
        int ground = LayerMask::GetMask({"Ground"});
        for (Transform* t : m_Fighters) {
            Vector2 p = t->position();
            for (float dx : {-0.1f, 0.0f, 0.1f})
                benchmark::DoNotOptimize(Physics2D::Raycast(p + Vector2{dx, -0.7f}, Vector2::down(), 0.1f, ground));
            benchmark::DoNotOptimize(Physics2D::Raycast(p + Vector2{0, 0.25f}, Vector2::right(), 1, ground));
            benchmark::DoNotOptimize(Physics2D::Linecast(p + Vector2{0, 0.5f}, Vector2{0, 1}, ground));
        }
    }

private:
    World m_World;
    PhysicsWorld* m_Physics = nullptr;
    std::vector<Transform*> m_Fighters;
    std::vector<Rigidbody2D*> m_Bullets;
    int m_Steps = 0;
};

class RawArena : public b2ContactListener {
public:
    RawArena() : m_World(b2Vec2(0, -9.81f)) {
        // Keeps bodies at rest in the simulation, so the cost of a step does not fall as the scene
        // calms down.
        m_World.SetAllowSleeping(false);
        m_World.SetContactListener(this);
        for (const Block& b : kStatics) {
            b2BodyDef def;
            def.position.Set(b.center.x, b.center.y);
            b2PolygonShape box;
            // CreateFixture clones the shape, so these local shapes may go out of scope. Density 0
            // is enough for a static body, which has no mass.
            box.SetAsBox(b.size.x / 2, b.size.y / 2);
            m_World.CreateBody(&def)->CreateFixture(&box, 0);
        }
        for (int i = 0; i < kFighters; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(FighterX(i), 0.7f);
            def.fixedRotation = true;
            def.gravityScale = 2;
            b2Body* body = m_World.CreateBody(&def);
            // Box2D has no capsule shape, so three fixtures make one: a box 0.6 by 0.8 and a
            // circle of radius 0.3 at each end. The half height is 0.4 + 0.3 = 0.7, matching the
            // capsule in OurArena.
            b2PolygonShape middle;
            middle.SetAsBox(0.3f, 0.4f);
            body->CreateFixture(&middle, 1);
            for (float y : {-0.4f, 0.4f}) {
                b2CircleShape end;
                end.m_p.Set(0, y);
                end.m_radius = 0.3f;
                body->CreateFixture(&end, 1);
            }
            m_Fighters.push_back(body);
        }
        for (int i = 0; i < kBullets; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(BulletStart(i).x, BulletStart(i).y);
            // Bullets get no fixture, so they are moved by the solver but never make a contact.
            m_Bullets.push_back(m_World.CreateBody(&def));
        }
        for (int i = 0; i < 100; ++i) Step();
    }

    void Step() {
        ++m_Steps;
        for (int i = 0; i < kFighters; ++i) {
            float dir = ((m_Steps / 150 + i) % 2) ? 1.0f : -1.0f;
            b2Body* body = m_Fighters[i];
            // Replaces only the horizontal speed. Writing 0 for y would cancel the fall that
            // gravity has built up.
            body->SetLinearVelocity({dir * 3.5f, body->GetLinearVelocity().y});
        }
        for (int i = 0; i < kBullets; ++i) {
            b2Body* body = m_Bullets[i];
            float x = body->GetPosition().x + BulletSpeed(i) * kStep;
            if (x < -19 || x > 19) {
                // The velocity is set below in this case too, so a returned bullet leaves its
                // start within the same step, while one in OurArena waits there until the next.
                body->SetTransform({BulletStart(i).x, BulletStart(i).y}, 0);
            }
            body->SetLinearVelocity({BulletSpeed(i), 0});
        }
        // Eight velocity and three position iterations. They drive the solver's cost, so changing
        // them shifts the baseline.
        m_World.Step(kStep, 8, 3);
    }

    // Runs inside m_World.Step while the world is locked, so bodies and fixtures must not be
    // created or destroyed here.
    void BeginContact(b2Contact*) override { ++m_Events; }
    void EndContact(b2Contact*) override { ++m_Events; }

private:
    b2World m_World;
    std::vector<b2Body*> m_Fighters;
    std::vector<b2Body*> m_Bullets;
    int m_Steps = 0;
    int m_Events = 0;
};

void BM_ArenaStepOurLayer(benchmark::State& state) {
    OurArena arena;
    // Taken after the arena is built and settled, so setup allocations stay out of the average.
    size_t before = g_Allocations;
    for (auto _ : state) arena.Step();
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(g_Allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaStepOurLayer);

void BM_ArenaStepRawBox2D(benchmark::State& state) {
    RawArena arena;
    for (auto _ : state) arena.Step();
}
BENCHMARK(BM_ArenaStepRawBox2D);

/// The rays six fighters cast each step: three ground rays, an obstacle ray and a sight line.
void BM_ArenaFighterRays(benchmark::State& state) {
    OurArena arena;
    for (auto _ : state) arena.Queries();
}
BENCHMARK(BM_ArenaFighterRays);

} // namespace
