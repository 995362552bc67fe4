#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

class Role;

/// A spent case (pooled, cosmetic): thrown out of the gun at a shot, clinks at its first landing
/// and goes back to its pool 2 s later.
///
/// The template carries a dynamic Rigidbody2D and a solid collider on the "Debris" layer.
class BulletShell : public Engine::Component {
public:
    /// It has already landed.
    bool isGround = false;

    /// Throws the case out at `gunPosition`, backwards and up from `gunRight`, sized like the owner.
    void Eject(Engine::Vector3 gunPosition, Engine::Vector3 gunRight, float ownerScaleX);

protected:
    void OnEnable() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
};

} // namespace Scrapfur
