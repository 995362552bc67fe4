#pragma once

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

// Battle effects made of particles: they simulate headless and need no picture. A pooled one plays
// from nothing whenever the pool shows it again (enabling a particle system restarts it).

/// Short sparks and a small flash, all within the 100 ms the bullet keeps it out.
Engine::GameObject* BuildBulletHit();
/// Flash, fire ball, sparks, smoke and debris over about 2 s. Sized so that at the scale the
/// battle gives it (3) the fire reaches the blast radius of 3 m.
Engine::GameObject* BuildExplosionRoundFire();
/// A smoke trail left in the world and a flame at the tail (local x = `tailX`) of a rocket
/// flying along its right.
void AddRocketTrail(Engine::GameObject* rocket, float tailX);
/// A few twinkles around a pick-up lying in the arena, drawn at `order` on "Map".
void AddGlint(Engine::GameObject* light, int order);

} // namespace Scrapfur::Content
