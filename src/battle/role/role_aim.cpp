#include "battle/ai/search_scope.h"
#include "battle/core/player_aim.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"

#include <cmath>

namespace Scrapfur {

namespace {
/// Targets closer than this horizontally are not turned to: the facing would flicker.
constexpr float kMinAimDistanceX = 0.1f;
/// Each of the three joints tilts at most this far, degrees.
constexpr float kJointLimit = 30.0f;

void SetRoll(Engine::Transform* joint, float degrees) {
    if (joint) joint->SetLocalRotation(Engine::Quaternion::Euler(0, 0, -degrees));
}
} // namespace

void Role::AutoAim() {
    if (isOutControl) return;
    // The player may aim by hand (the mouse or a stick); the bots and the autopilot never do.
    if (isPlayer && !IsDeath() && body) {
        if (std::optional<Engine::Vector3> aim = PlayerAim::Of(world()).Target(body->position())) {
            LookAt(*aim);
            PointGunAt(*aim);
            return;
        }
    }
    Unit* target = searchScope ? searchScope->GetHpLeastRole() : nullptr;
    if (!IsDeath() && target) {
        Engine::Transform* aim = target->centerPoint.get();
        Engine::Vector3 point = aim ? aim->position() : target->transform()->position();
        if (activeAI && aimSlip != 0) point.y += aimSlip;
        LookAt(point);
        return;
    }
    for (Engine::Transform* joint : {body.get(), head.get(), arm.get()}) {
        if (joint) joint->SetLocalRotation(Engine::Quaternion::identity());
    }
}

void Role::LookAt(Engine::Vector3 target) {
    Engine::Transform* torso = body.get();
    if (!torso) return;
    const Engine::Vector3 from = torso->position();
    if (std::fabs(target.x - from.x) <= kMinAimDistanceX) return;
    const Engine::Vector2 v = target - from;
    SetLookDir(v);

    // 0 for a level target, positive below, negative above; eased in over the first second.
    const float full = std::fabs(Engine::Vector2::SignedAngle(Engine::Vector2::up(), v)) - 90.0f;
    const float a = Engine::Mathf::Lerp(0.0f, full, Engine::Time::time());
    const float c1 = Engine::Mathf::Clamp(a, -kJointLimit, kJointLimit);
    const float c2 = Engine::Mathf::Clamp(a - c1, -kJointLimit, kJointLimit);
    const float c3 = Engine::Mathf::Clamp(a - c1 - c2, -kJointLimit, kJointLimit);
    SetRoll(torso, c1);
    SetRoll(head.get(), c2);
    SetRoll(armAni ? armAni->transform() : nullptr, c3);
}

void Role::PointGunAt(Engine::Vector3 target) {
    // The body and head lean in steps; the arm then turns the rest of the way, so a shot by hand
    // leaves along the line to the aimed point. Turned about the world's z, whichever way the
    // skin faces; twice, since turning the arm moves the muzzle a little.
    const Engine::Transform* muzzle = gun ? gun->firePoint.get() : nullptr;
    Engine::Transform* joint = armAni ? armAni->transform() : nullptr;
    if (!muzzle || !joint) return;
    for (int pass = 0; pass < 2; ++pass) {
        const Engine::Vector2 want = target - muzzle->position();
        if (want.sqrMagnitude() < kMinAimDistanceX * kMinAimDistanceX) return;
        const float turn = Engine::Vector2::SignedAngle(Engine::Vector2(muzzle->right()), want);
        joint->SetRotation(Engine::Quaternion::Euler(0, 0, turn) * joint->rotation());
    }
}

void Role::SetLookDir(Engine::Vector2 faceDir) {
    if (skin) skin->SetLocalRotation(Engine::Quaternion::Euler(0, faceDir.x < 0 ? 180.0f : 0.0f, 0));
}

} // namespace Scrapfur
