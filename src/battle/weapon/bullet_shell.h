#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace Scrapfur {

/// A spent case (pooled, cosmetic): thrown out of the gun at a shot, it flies its own arc, clinks
/// at its first landing, lies there and goes back to its pool 2 s after the shot. It has no body:
/// it touches nothing (a grenade or the bomb it falls on is not pushed), and one ray a frame
/// against the "Ground" layer finds where it lands. Only worlds that are drawn get any.
class BulletShell : public Engine::Component {
public:
    /// The range of the kick and of the spin drawn for each case.
    static constexpr float kMinKick = 0.1f;
    static constexpr float kMaxKick = 0.5f;

    /// It has already landed.
    bool isGround = false;

    /// Throws the case out at `gunPosition`, backwards and up from `gunRight`, sized like the
    /// owner: `kick` is the impulse it leaves with (newton-seconds, on 0.1 kg), `spin` the
    /// matching turn (kMinKick to kMaxKick: slow to fast, counter-clockwise).
    void Eject(Engine::Vector3 gunPosition, Engine::Vector3 gunRight, float ownerScaleX, float kick, float spin);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Land(Engine::Vector2 point, Engine::Vector2 normal);

    Engine::Vector2 m_Velocity;
    float m_Spin = 0; // degrees per second
    bool m_Lying = false;
};

} // namespace Scrapfur
