#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <memory>

namespace Engine {
class Rigidbody2D;
class Sprite;
class SpriteRenderer;
} // namespace Engine

namespace Scrapfur {

class ArmedUnit;

/// The hand grenade (pooled): rests in the thrower's hand, is thrown or dropped, and explodes
/// 2.5 s after its fuse started. Disabling it (back to the pool, the scene left) cancels the fuse.
class Grenade : public Engine::Component {
public:
    /// What the blast reaches.
    int layerMask = 0;
    Engine::Ref<Engine::SpriteRenderer> sprite;
    Engine::Ref<Engine::Rigidbody2D> rigid;
    /// The two colours.
    std::shared_ptr<Engine::Sprite> blueGrenade;
    std::shared_ptr<Engine::Sprite> redGrenade;

    /// Prepares the grenade in the hand: its thrower and colour; in zombie survival the fuse
    /// starts now.
    void SetGrenade(ArmedUnit* owner);
    /// The throw, along the thrower's grenade point at 12 units per second.
    void ActiveGrenade();
    /// Arms it where it is and lets it fall (the holder died).
    void DirectActivation();
    /// The resting state: half size, no collisions, held still.
    void Receive();

    ArmedUnit* owner() const { return m_Owner.get(); }
    bool isFuseRunning() const { return m_Fuse.IsRunning(); }

protected:
    void Awake() override;

private:
    /// Starts the fuse unless it already runs.
    void StartFuse();
    Engine::Routine Fuse();
    /// Keeps the resting layer for a moment so the grenade cannot hit its thrower.
    Engine::Routine SwitchToDefaultLayer();
    void Launch();

    Engine::Ref<ArmedUnit> m_Owner;
    Engine::RoutineHandle m_Fuse;
};

} // namespace Scrapfur
