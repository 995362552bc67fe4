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
using Engine::GameObject;
using Engine::Gradient;
using Engine::ParticleShapeType;
using Engine::ParticleSpace;
using Engine::ParticleSystem;

/// Draw order within the effect: smoke behind the fire, the flash on top.
enum Order { kSmoke, kDebris, kFire, kGlow, kSparks, kFlash };

/// A one-shot system on a new child: bursts only, from a point, kept in the effect's own space
/// so that the scale the battle gives the effect scales it whole.
ParticleSystem* Emitter(GameObject* parent, const char* name, Order order, BlendMode blend, float seconds) {
    auto* system = Child(parent->transform(), name)->AddComponent<ParticleSystem>();
    system->SetSortingLayerName(SortingLayer::Player);
    system->SetSortingOrder(PlayerOrder::Effect + order);
    system->blendMode = blend;
    system->main.loop = false;
    system->main.duration = seconds;
    system->main.simulationSpace = ParticleSpace::Local;
    system->emission.rateOverTime = 0;
    system->shape.shapeType = ParticleShapeType::Point;
    return system;
}

void Burst(ParticleSystem* system, int count, float at = 0) { system->emission.bursts.push_back({at, count, 1, 0.01f}); }

/// The start colour over a particle's life, going out at the end.
void FadeOut(ParticleSystem* system, Gradient color) {
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = std::move(color);
}

void Grow(ParticleSystem* system, Engine::Curve size) {
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = std::move(size);
}

/// Thin streaks that fly out, slow down and go out.
ParticleSystem* Sparks(GameObject* parent, int count, Engine::FloatRange speed, Engine::FloatRange lifetime,
                       float width) {
    ParticleSystem* sparks = Emitter(parent, "Sparks", kSparks, BlendMode::Additive, lifetime.max);
    Burst(sparks, count);
    sparks->main.startSpeed = speed;
    sparks->main.startLifetime = lifetime;
    sparks->main.startSize = {width * 0.7f, width};
    sparks->main.startColor = {Color{1, 0.85f, 0.35f, 1}, Color{1, 0.55f, 0.15f, 1}};
    sparks->main.drag = 2;
    sparks->main.gravityModifier = 0.5f;
    sparks->renderMode = Engine::ParticleRenderMode::Stretch;
    sparks->speedScale = 0.03f;
    FadeOut(sparks, {{0, Color{1, 1, 1, 1}}, {0.6f, Color{1, 0.85f, 0.7f, 0.9f}}, {1, Color{1, 0.6f, 0.4f, 0}}});
    return sparks;
}

/// One soft dot that swells and goes out at once.
void Flash(GameObject* parent, float size, float seconds) {
    ParticleSystem* flash = Emitter(parent, "Flash", kFlash, BlendMode::Additive, seconds);
    Burst(flash, 1);
    flash->main.startSpeed = 0;
    flash->main.startLifetime = seconds;
    flash->main.startSize = size;
    flash->main.startColor = Color{1, 0.95f, 0.8f, 0.9f};
    Grow(flash, {{0, 0.5f}, {0.3f, 1}, {1, 1.1f}});
    FadeOut(flash, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.7f, 0.4f, 0}}});
}

// The explosion at scale 1; the battle shows it three times as large.

/// Solid cartoon flames that swell, redden and go out, with a hot glow over their middle.
void FireBall(GameObject* parent) {
    ParticleSystem* fire = Emitter(parent, "FireBall", kFire, BlendMode::Alpha, 0.7f);
    Burst(fire, 14);
    Burst(fire, 6, 0.06f);
    fire->shape.shapeType = ParticleShapeType::Circle;
    fire->shape.radius = 0.25f;
    fire->main.startSpeed = {0.5f, 1.6f};
    fire->main.drag = 3;
    fire->main.startLifetime = {0.4f, 0.7f};
    fire->main.startSize = {0.5f, 0.85f};
    fire->main.startColor = {Color{1, 0.9f, 0.45f, 1}, Color{1, 0.7f, 0.3f, 1}};
    Grow(fire, {{0, 0.4f}, {0.35f, 1}, {1, 1.05f}});
    FadeOut(fire, {{0, Color{1, 1, 0.9f, 1}},
                   {0.25f, Color{1, 0.75f, 0.4f, 1}},
                   {0.5f, Color{0.95f, 0.4f, 0.2f, 0.8f}},
                   {0.75f, Color{0.4f, 0.2f, 0.18f, 0.45f}},
                   {1, Color{0.25f, 0.15f, 0.15f, 0}}});

    ParticleSystem* glow = Emitter(parent, "Glow", kGlow, BlendMode::Additive, 0.5f);
    Burst(glow, 5);
    glow->shape.shapeType = ParticleShapeType::Circle;
    glow->shape.radius = 0.15f;
    glow->main.startSpeed = {0.2f, 0.6f};
    glow->main.drag = 3;
    glow->main.startLifetime = {0.3f, 0.5f};
    glow->main.startSize = {0.5f, 0.8f};
    glow->main.startColor = Color{1, 0.85f, 0.4f, 0.6f};
    FadeOut(glow, {{0, Color{1, 1, 1, 1}}, {1, Color{1, 0.5f, 0.2f, 0}}});
}

void Smoke(GameObject* parent) {
    ParticleSystem* smoke = Emitter(parent, "Smoke", kSmoke, BlendMode::Alpha, 2.3f);
    Burst(smoke, 10, 0.08f);
    smoke->shape.shapeType = ParticleShapeType::Circle;
    smoke->shape.radius = 0.3f;
    smoke->main.startSpeed = {0.1f, 0.45f};
    smoke->main.drag = 1;
    // Rises slowly: the smoke is lighter than air.
    smoke->main.gravityModifier = -0.04f;
    smoke->main.startLifetime = {1.2f, 2.2f};
    smoke->main.startSize = {0.5f, 0.85f};
    smoke->main.startColor = {Color{0.22f, 0.2f, 0.2f, 1}, Color{0.42f, 0.4f, 0.38f, 1}};
    Grow(smoke, {{0, 0.5f}, {1, 1.4f}});
    FadeOut(smoke, {{0, Color{1, 1, 1, 0}}, {0.2f, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 0}}});
}

void Debris(GameObject* parent) {
    ParticleSystem* debris = Emitter(parent, "Debris", kDebris, BlendMode::Alpha, 1.4f);
    // Thrown upwards over 20 to 160 degrees.
    debris->transform()->SetLocalEulerAngles({0, 0, 20});
    debris->shape.arc = 140;
    Burst(debris, 7);
    debris->main.startSpeed = {1.3f, 2.6f};
    debris->main.gravityModifier = 1;
    debris->main.startLifetime = {0.8f, 1.4f};
    debris->main.startSize = {0.05f, 0.09f};
    debris->main.startColor = {Color{0.2f, 0.17f, 0.15f, 1}, Color{0.38f, 0.32f, 0.26f, 1}};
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
    ParticleSystem* smoke = Emitter(rocket, "Trail", kSmoke, BlendMode::Alpha, 1);
    smoke->transform()->SetLocalPosition({tailX, 0, 0});
    smoke->transform()->SetLocalEulerAngles({0, 0, 180});
    smoke->main.loop = true;
    smoke->main.simulationSpace = ParticleSpace::World;
    smoke->main.maxParticles = 100;
    smoke->emission.rateOverTime = 120;
    smoke->shape.shapeType = ParticleShapeType::Cone;
    smoke->shape.radius = 0.03f;
    smoke->shape.angle = 12;
    smoke->main.startSpeed = {0.2f, 0.6f};
    smoke->main.drag = 2;
    smoke->main.gravityModifier = -0.05f;
    smoke->main.startLifetime = {0.45f, 0.75f};
    smoke->main.startSize = {0.16f, 0.24f};
    smoke->main.startColor = {Color{0.85f, 0.85f, 0.85f, 1}, Color{0.6f, 0.6f, 0.62f, 1}};
    Grow(smoke, {{0, 0.8f}, {1, 2.6f}});
    FadeOut(smoke, {{0, Color{1, 1, 1, 0.6f}}, {1, Color{1, 1, 1, 0}}});

    ParticleSystem* flame = Emitter(rocket, "Flame", kFire, BlendMode::Additive, 1);
    flame->transform()->SetLocalPosition({tailX, 0, 0});
    flame->transform()->SetLocalEulerAngles({0, 0, 180});
    flame->main.loop = true;
    flame->emission.rateOverTime = 40;
    flame->shape.shapeType = ParticleShapeType::Cone;
    flame->shape.radius = 0.02f;
    flame->shape.angle = 10;
    flame->main.startSpeed = {1, 2};
    flame->main.startLifetime = {0.06f, 0.1f};
    flame->main.startSize = {0.12f, 0.18f};
    flame->main.startColor = {Color{1, 0.85f, 0.4f, 1}, Color{1, 0.55f, 0.15f, 1}};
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
    glint->shape.shapeType = ParticleShapeType::Circle;
    glint->shape.radius = 0.35f;
    // Each twinkle swells and shrinks away.
    Grow(glint, {{0, 0}, {0.4f, 1}, {1, 0}});
}

} // namespace Scrapfur::Content
