#pragma once

#include "framework/pool/pool_enum.h"

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

class AnimatorLibrary;

// The pooled objects of a match ("Game/..."), each a fresh tree; the effects are in battle_effects.h.

/// A hand grenade: a small bouncing ball whose blast reaches fighters and zombies.
Engine::GameObject* BuildGrenade();
/// A bullet going back to `pool` (BulletBlue or BulletRed): a kinematic trigger on "Bullet"
/// reaching half a metre back from its tip, so no step of its flight leaves a gap.
Engine::GameObject* BuildBullet(VantaFramework::PoolEnum pool);
/// A spent case: a light dynamic body on "Debris".
Engine::GameObject* BuildBulletShell();
/// A positional sound emitter.
Engine::GameObject* BuildSound3D();
/// The floating damage number: a bold gold text the battle panel's health-bar window places,
/// fills in and animates.
Engine::GameObject* BuildJumpItem();
/// The bomb: tagged "C4Bomb", resting (kinematic trigger) until it is planted or dropped, with its
/// progress bar above it, empty.
Engine::GameObject* BuildC4Bomb();
/// A rocket: like a bullet, slower, with a blast that reaches fighters and zombies.
Engine::GameObject* BuildRPGAmmo();

} // namespace Scrapfur::Content
