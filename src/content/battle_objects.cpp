#include "content/battle_objects.h"
#include "battle/presentation/team_palette.h"

#include "battle/explosive/c4_bomb.h"
#include "battle/explosive/grenade.h"
#include "battle/weapon/bullet.h"
#include "battle/weapon/bullet_shell.h"
#include "battle/weapon/rpg_bullet.h"
#include "content/art_hint.h"
#include "content/battle_effects.h"
#include "content/object_tree.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/text.h"

namespace Scrapfur::Content {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using VantaFramework::PoolEnum;

/// Longest step of the fastest bullet (50 x 0.5 units per second for 0.02 s) is 0.5 units.
constexpr Vector2 kBulletReach{0.5f, 0.1f};
constexpr Vector2 kRocketReach{0.4f, 0.16f};
constexpr float kRocketSpeed = 15;
/// The rocket's picture is centred on its tip; the nozzle is 0.38 behind.
constexpr float kRocketTail = -0.38f;
/// The tracer picture is 0.3 wide: drawn 9 cm wide, its streak at most 45 cm long.
constexpr float kTracerScale = 0.3f;

} // namespace

GameObject* BuildGrenade() {
    GameObject* go = GameObject::Create("Obj_Grenade");
    auto* grenade = go->AddComponent<Grenade>();
    grenade->rigid = go->AddComponent<Engine::Rigidbody2D>();
    auto* ball = go->AddComponent<Engine::CircleCollider2D>();
    ball->SetRadius(0.12f);
    ball->SetMaterial({0.6f, 0.35f});
    grenade->sprite = AddArt(go, "BattleArt/grenade", SortingLayer::Player, PlayerOrder::Projectile);
    grenade->layerMask = Engine::LayerMask::GetMask({"Role", "Zombie"});
    return go;
}

GameObject* BuildBullet(PoolEnum pool) {
    const bool blue = pool == PoolEnum::BulletBlue;
    GameObject* go = GameObject::Create(blue ? "Obj_Bullet_Blue" : "Obj_Bullet_Red");
    go->SetLayer(Layer("Bullet"));
    AddKinematicBody(go);
    // The box trails behind the tip along the flight.
    AddBox(go, kBulletReach, true, {-kBulletReach.x / 2, 0});
    auto* bullet = go->AddComponent<Bullet>();
    bullet->poolEnum = pool;
    bullet->m_AnimationCurve = AnimationCurve({{0, 0.15f}, {1, 1}});
    // The tracer's picture has its streak in the top half, so growing its length (its own y,
    // turned to point backwards) stretches it back from the tip.
    GameObject* tracer = Child(go->transform(), "Skin");
    tracer->transform()->SetLocalEulerAngles({0, 0, 90});
    tracer->transform()->SetLocalScale(Vector3::one() * kTracerScale);
    bullet->m_BulletSkin = AddArt(tracer, TeamPalette::Of(blue ? TeamType::Blue : TeamType::Red, false).tracerKey,
                                  SortingLayer::Player, PlayerOrder::Projectile);
    bullet->m_BulletSkin->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    return go;
}

GameObject* BuildBulletShell() {
    GameObject* go = GameObject::Create("Obj_BulletShell");
    go->SetLayer(Layer("Debris"));
    go->AddComponent<BulletShell>();
    AddArt(go, "BattleArt/bullet_shell", SortingLayer::Player, PlayerOrder::Projectile);
    return go;
}

GameObject* BuildSound3D() {
    GameObject* go = GameObject::Create("Obj_Sound3D");
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetSpatialBlend(1);
    source->SetMinDistance(2);
    source->SetMaxDistance(25);
    return go;
}

GameObject* BuildJumpItem() {
    GameObject* go = GameObject::CreateUI("Obj_JumpItem");
    go->rectTransform()->SetSizeDelta({120, 34});
    auto* text = go->AddComponent<Engine::Text>();
    text->SetFontSize(28);
    text->SetFontStyle(Engine::Text::FontStyle::Bold);
    text->SetColor({1.0f, 0.82f, 0.25f, 1});
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
    text->SetRaycastTarget(false); // a number over a button never takes its press
    return go;
}

GameObject* BuildC4Bomb() {
    GameObject* go = GameObject::Create("Obj_C4Bomb");
    go->SetTag("C4Bomb");
    AddKinematicBody(go);
    auto* capsule = go->AddComponent<Engine::CapsuleCollider2D>();
    capsule->SetDirection(Engine::CapsuleDirection2D::Horizontal);
    capsule->SetSize({0.5f, 0.3f});
    capsule->SetOffset({0, 0.15f});
    capsule->SetTrigger(true);
    // Fighters must touch the bomb to pick it up or defuse it, but nothing tells a bot to step
    // over it: they walk through.
    capsule->SetPassThroughLayers(Engine::LayerMask::GetMask({"Role"}));
    AddArt(go, "BattleArt/c4_bomb", SortingLayer::Player, PlayerOrder::Projectile);
    auto* bomb = go->AddComponent<C4Bomb>();
    GameObject* bar = Child(go->transform(), "ImgFillBg", {0, 0.6f, 0});
    AddArt(bar, "BattleArt/c4_bar_bg", SortingLayer::Player, PlayerOrder::Effect);
    bomb->imgFillBg = bar;
    GameObject* fill = Child(bar->transform(), "ImgFill");
    AddArt(fill, "BattleArt/c4_bar_fill", SortingLayer::Player, PlayerOrder::Effect + 1);
    fill->transform()->SetLocalScale({0, 1, 1});
    bomb->imgFill = fill->transform();
    return go;
}

GameObject* BuildRPGAmmo() {
    GameObject* go = GameObject::Create("Obj_RPGAmmo");
    go->SetLayer(Layer("Bullet"));
    AddKinematicBody(go);
    AddBox(go, kRocketReach, true, {-kRocketReach.x / 2, 0});
    auto* rocket = go->AddComponent<RPGBullet>();
    rocket->layerMask = Engine::LayerMask::GetMask({"Role", "Zombie", "Ground"});
    rocket->moveSpeed = kRocketSpeed;
    AddArt(go, "BattleArt/rpg_ammo", SortingLayer::Player, PlayerOrder::Projectile);
    AddRocketTrail(go, kRocketTail);
    return go;
}

} // namespace Scrapfur::Content
