#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_handle.h"

#include <functional>

namespace Engine {
class CapsuleCollider2D;
class GameObject;
class Rigidbody2D;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The bomb of the bomb mode (pooled, but removed through the asset service, never returned):
/// planted by a Loader over a few seconds, ticking once planted, defused by a Dismantler over a
/// few seconds, or lying loose after its carrier died. Its collider carries the tag "C4Bomb".
class C4Bomb : public Engine::Component {
public:
    enum class BombStatus : int32_t {
        Drop = 0,  // lying loose; a Loader who touches it picks it up
        Idle = 1,  // being planted
        Start = 2, // planted and ticking; a Dismantler who touches it may defuse it
    };

    /// The progress bar above the bomb.
    Engine::Ref<Engine::GameObject> imgFillBg;
    /// The bar's fill; its horizontal scale (0 to 1) is the progress.
    Engine::Ref<Engine::Transform> imgFill;
    /// A defuse is in progress.
    bool onUnInstall = false;
    BombStatus bombStatus = BombStatus::Drop;

    /// Planting for `time` s; `succCb` runs when it completes (unless the match has ended).
    void StartInstallBomb(float time, std::function<void()> succCb);
    /// Defusing for `time` s; `succCb` runs when it completes (unless the match has ended).
    void StartUnInstallBomb(float time, std::function<void()> succCb);
    /// The planter or defuser stopped or died.
    void Fail();
    /// Falls as a loose bomb.
    void Drop();
    /// Removes the bomb instance.
    void Release();

protected:
    void Awake() override;

private:
    Engine::Routine InstallDone(float time, std::function<void()> succCb);
    Engine::Routine UnInstallDone(float time, std::function<void()> succCb);
    /// Animates the fill's horizontal scale to `to` over `time` s.
    void AnimateFill(float to, float time);
    void SetFill(float scaleX);
    void StopProgress();

    Engine::TweenHandle m_FillTween;
    Engine::Ref<Engine::CapsuleCollider2D> m_Collider;
    Engine::Ref<Engine::Rigidbody2D> m_Rigid;
    Engine::RoutineHandle m_Progress;
};

} // namespace Scrapfur
