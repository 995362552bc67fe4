#pragma once

#include "battle/unit/i_hurt.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

#include <vector>

namespace Engine {
class RendererMaterial;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// A crate that bullets push, flash and finally break into debris. Colliders tagged "Box".
class Box : public Engine::Component, public IHurt {
public:
    static constexpr const char* kBeAttack = "_BeAttack";
    static constexpr const char* kBrokenSound = "Sfx/sfx_boxBroken";

    /// Its material's "_BeAttack" makes the sprite flash while 1.
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
    Engine::Ref<Engine::Rigidbody2D> rigid;
    /// Debris pieces: children of the crate, each with a disabled collider.
    std::vector<Engine::Ref<Engine::Transform>> debrisArr;
    float explosiveForce = 100;
    float repelForce = 2.5f;
    float baseHp = 0;
    /// Game time of the last hit flash.
    float lastFlash = 0;
    /// Flash length, seconds.
    float interval = 0.05f;
    bool isHit = false;

    /// Pushed away from the hit, flashes, and explodes at 0 health or below.
    void GetDamage(float value, Unit* killer, Engine::Vector3 hitPoint) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::RendererMaterial* Material() const;
    void Explosion();
};

} // namespace Scrapfur
