#include "content/battle_effects.h"

#include "content/art_hint.h"
#include "content/object_tree.h"
#include "engine/object/game_object.h"
#include "engine/render/particles/particle_system.h"

#include <utility>

namespace Scrapfur::Content {

namespace {

using Engine::BlendMode;
using Engine::Color;
using Engine::ColorRange;
using Engine::FloatRange;
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleShapeType;
using Engine::ParticleSpace;
using Engine::ParticleSystem;

/// Draw order within the effect: smoke behind the fire, the flash on top.
enum Order { kSmoke, kDebris, kFire, kGlow, kSparks, kFlash };

/// How the particles of one system start out and move; units of the effect's own space.
struct Motion {
    FloatRange speed;
    FloatRange lifetime;
    FloatRange size;
    ColorRange color;
    float drag = 0;
    float gravity = 0;
};

/// A one-shot system on a new child: bursts only, from a point, kept in the effect's own space
/// so that the scale the battle gives the effect scales it whole.
ParticleSystem* Emitter(GameObject* parent, const char* name, Order order, BlendMode blend, const Motion& motion) {
    auto* system = Child(parent->transform(), name)->AddComponent<ParticleSystem>();
    system->SetSortingLayerName(SortingLayer::Player);
    system->SetSortingOrder(PlayerOrder::Effect + order);
    system->blendMode = blend;
    system->main.loop = false;
    system->main.duration = motion.lifetime.max;
    system->main.simulationSpace = ParticleSpace::Local;
    system->main.startSpeed = motion.speed;
    system->main.startLifetime = motion.lifetime;
    system->main.startSize = motion.size;
    system->main.startColor = motion.color;
    system->main.drag = motion.drag;
    system->main.gravityModifier = motion.gravity;
    system->emission.rateOverTime = 0;
    system->shape.shapeType = ParticleShapeType::Point;
    return system;
}

/// A looping emitter at a rocket's nozzle, blowing backwards.
ParticleSystem* Exhaust(GameObject* rocket, const char* name, Order order, BlendMode blend, float tailX,
                        float perSecond, const Motion& motion) {
    ParticleSystem* system = Emitter(rocket, name, order, blend, motion);
    system->transform()->SetLocalPosition({tailX, 0, 0});
    system->transform()->SetLocalEulerAngles({0, 0, 180});
    system->main.loop = true;
    system->emission.rateOverTime = perSecond;
    system->shape.shapeType = ParticleShapeType::Cone;
    system->shape.radius = 0.02f;
    system->shape.angle = 12;
    return system;
}

void Burst(ParticleSystem* system, int count, float at = 0) {
    system->emission.bursts.push_back({at, count, 1, 0.01f});
}

void FromDisc(ParticleSystem* system, float radius) {
    system->shape.shapeType = ParticleShapeType::Circle;
    system->shape.radius = radius;
}

/// The start colour over a particle's life, going out at the end.
void FadeOut(ParticleSystem* system, Gradient color) {
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = std::move(color);
}

void Grow(ParticleSystem* system, Engine::Curve size) {
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = std::move(size);
}

const ColorRange kSparkColor{Color{1, 0.85f, 0.35f, 1}, Color{1, 0.55f, 0.15f, 1}};
const ColorRange kFlameColor{Color{1, 0.85f, 0.4f, 1}, Color{1, 0.55f, 0.15f, 1}};

/// Thin streaks that fly out, slow down and go out.
void Sparks(GameObject* parent, int count, FloatRange speed, FloatRange lifetime, float width) {
    ParticleSystem* sparks = Emitter(parent, "Sparks", kSparks, BlendMode::Additive,
                                     {speed, lifetime, {width * 0.7f, width}, kSparkColor, 2, 0.5f});
    Burst(sparks, count);
    sparks->renderMode = Engine::ParticleRenderMode::Stretch;
    sparks->speedScale = 0.03f;
    FadeOut(sparks, {{0, Color{1, 1, 1, 1}}, {0.6f, Color{1, 0.85f, 0.7f, 0.9f}}, {1, Color{1, 0.6f, 0.4f, 0}}});
}

/// One soft dot that swells and goes out at once.
void Flash(GameObject* parent, float size, float seconds) {
    ParticleSystem* flash =
        Emitter(parent, "Flash", kFlash, BlendMode::Additive, {0, seconds, size, Color{1, 0.95f, 0.8f, 0.9f}});
    Burst(flash, 1);
    Grow(flash, {{0, 0.5f}, {0.3f, 1}, {1, 1.1f}});
    FadeOut(flash, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.7f, 0.4f, 0}}});
}

// The explosion at scale 1; the battle shows it three times as large.

/// Solid cartoon flames that swell, redden and go out, with a hot glow over their middle.
void FireBall(GameObject* parent) {
    ParticleSystem* fire =
        Emitter(parent, "FireBall", kFire, BlendMode::Alpha,
                {{0.5f, 1.6f}, {0.4f, 0.7f}, {0.5f, 0.85f}, {Color{1, 0.9f, 0.45f, 1}, Color{1, 0.7f, 0.3f, 1}}, 3});
    Burst(fire, 14);
    Burst(fire, 6, 0.06f);
    FromDisc(fire, 0.25f);
    Grow(fire, {{0, 0.4f}, {0.35f, 1}, {1, 1.05f}});
    FadeOut(fire, {{0, Color{1, 1, 0.9f, 1}},
                   {0.25f, Color{1, 0.75f, 0.4f, 1}},
                   {0.5f, Color{0.95f, 0.4f, 0.2f, 0.8f}},
                   {0.75f, Color{0.4f, 0.2f, 0.18f, 0.45f}},
                   {1, Color{0.25f, 0.15f, 0.15f, 0}}});

    ParticleSystem* glow = Emitter(parent, "Glow", kGlow, BlendMode::Additive,
                                   {{0.2f, 0.6f}, {0.3f, 0.5f}, {0.5f, 0.8f}, Color{1, 0.85f, 0.4f, 0.6f}, 3});
    Burst(glow, 5);
    FromDisc(glow, 0.15f);
    FadeOut(glow, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.5f, 0.2f, 0}}});
}

void Smoke(GameObject* parent) {
    // Rises slowly: the smoke is lighter than air.
    ParticleSystem* smoke = Emitter(parent, "Smoke", kSmoke, BlendMode::Alpha,
                                    {{0.1f, 0.45f},
                                     {1.2f, 2.2f},
                                     {0.5f, 0.85f},
                                     {Color{0.22f, 0.2f, 0.2f, 1}, Color{0.42f, 0.4f, 0.38f, 1}},
                                     1,
                                     -0.04f});
    Burst(smoke, 10, 0.08f);
    FromDisc(smoke, 0.3f);
    Grow(smoke, {{0, 0.5f}, {1, 1.4f}});
    FadeOut(smoke, {{0, Color{1, 1, 1, 0}}, {0.2f, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 0}}});
}

void Debris(GameObject* parent) {
    ParticleSystem* debris = Emitter(parent, "Debris", kDebris, BlendMode::Alpha,
                                     {{1.3f, 2.6f},
                                      {0.8f, 1.4f},
                                      {0.05f, 0.09f},
                                      {Color{0.2f, 0.17f, 0.15f, 1}, Color{0.38f, 0.32f, 0.26f, 1}},
                                      0,
                                      1});
    // Thrown upwards over 20 to 160 degrees.
    debris->transform()->SetLocalEulerAngles({0, 0, 20});
    debris->shape.arc = 140;
    Burst(debris, 7);
    FadeOut(debris, {{0, Color{1, 1, 1, 1}}, {0.8f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}});
}

} // namespace

GameObject* BuildBulletHit() {
    GameObject* go = GameObject::Create("Obj_BulletHit");
    Flash(go, 0.35f, 0.08f);
    Sparks(go, 8, {3, 7}, {0.05f, 0.1f}, 0.05f);
    return go;
}

GameObject* BuildExplosionRoundFire() {
    GameObject* go = GameObject::Create("Eft_ExplosionRoundFire");
    Smoke(go);
    Debris(go);
    FireBall(go);
    Sparks(go, 22, {2, 4.5f}, {0.25f, 0.6f}, 0.04f);
    Flash(go, 1.8f, 0.15f);
    return go;
}

void AddRocketTrail(GameObject* rocket, float tailX) {
    // Smoke stays where it was puffed out; the flame rides with the rocket.
    ParticleSystem* smoke = Exhaust(rocket, "Trail", kSmoke, BlendMode::Alpha, tailX, 120,
                                    {{0.2f, 0.6f},
                                     {0.45f, 0.75f},
                                     {0.16f, 0.24f},
                                     {Color{0.85f, 0.85f, 0.85f, 1}, Color{0.6f, 0.6f, 0.62f, 1}},
                                     2,
                                     -0.05f});
    smoke->main.simulationSpace = ParticleSpace::World;
    smoke->main.maxParticles = 100;
    Grow(smoke, {{0, 0.8f}, {1, 2.6f}});
    FadeOut(smoke, {{0, Color{1, 1, 1, 0.6f}}, {1, Color{1, 1, 1, 0}}});

    ParticleSystem* flame = Exhaust(rocket, "Flame", kFire, BlendMode::Additive, tailX, 40,
                                    {{1, 2}, {0.06f, 0.1f}, {0.12f, 0.18f}, kFlameColor});
    FadeOut(flame, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.4f, 0.1f, 0}}});
}

void AddGlint(GameObject* light, int order) {
    auto* glint = Child(light->transform(), "Glint")->AddComponent<ParticleSystem>();
    glint->SetSortingLayerName(SortingLayer::Map);
    glint->SetSortingOrder(order);
    glint->blendMode = BlendMode::Additive;
    glint->main.duration = 1;
    glint->main.startLifetime = {0.5f, 0.8f};
    glint->main.startSpeed = {0.05f, 0.2f};
    glint->main.startSize = {0.1f, 0.16f};
    glint->main.startColor = {Color{1, 0.98f, 0.85f, 0.9f}, Color{1, 0.9f, 0.55f, 0.9f}};
    glint->main.maxParticles = 8;
    glint->emission.rateOverTime = 5;
    FromDisc(glint, 0.35f);
    // Each twinkle swells and shrinks away.
    Grow(glint, {{0, 0}, {0.4f, 1}, {1, 0}});
}

} // namespace Scrapfur::Content
