/*
 * Lets a fighter take the enemy flag, carry it as an object shown on the fighter, and either score
 * with it or put it back on the ground. hasFlag links the steps: PickUpFlag needs it clear and
 * sets it, CaptureFlag needs it set and clears it. DropFlag only creates the flag on the ground
 * and changes neither hasFlag nor the carried picture.
 */
#include "battle/arena/flag_tag.h"
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "framework/core/korvo.h"

#include <string>

namespace Scrapfur {

using MatchAccess::Match;

namespace {
constexpr int kCaptureActivity = 2;
constexpr float kFlagDropRay = 10.0f;
/// A dropped flag with no floor below hangs this far above the carrier's body.
constexpr float kFlagAboveBody = 0.5f;

TeamType Enemy(TeamType team) { return team == TeamType::Red ? TeamType::Blue : TeamType::Red; }
} // namespace

void Role::SetFlagActive(bool isShow) {
    if (teamType == TeamType::Red && blueFlag) blueFlag->SetActive(isShow);
    else if (teamType == TeamType::Blue && redFlag) redFlag->SetActive(isShow);
}

void Role::PickUpFlag(Engine::Collider2D* other) {
    Engine::GameObject* flag = other->gameObject();
    FlagTag* tag = flag->GetComponentInParent<FlagTag>();
    if (!tag || hasFlag || AreAllies(tag->teamType, teamType) || tag->teamType == TeamType::None) return;
    hasFlag = true;
    SetFlagActive(true);
    IMatch* match = Match();
    Engine::Transform* arena = match ? match->MapRoot() : nullptr;
    // A flag under the map root is part of the arena, so it is hidden and kept. A dropped one was
    // instantiated by DropFlag and is released through the same asset service.
    if (arena && flag->transform()->IsChildOf(arena)) flag->SetActive(false); // the flag at its base
    else VantaFramework::Korvo::Asset()->ReleaseInstance(flag);               // a dropped flag
}

void Role::CaptureFlag(Engine::Collider2D* other) {
    FlagTag* tag = other->gameObject()->GetComponentInParent<FlagTag>();
    // Only the position of the fighter's own team counts: a Red carrier touching the Blue one
    // keeps the flag.
    if (!tag || !hasFlag || tag->teamType != teamType) return;
    SetFlagActive(false);
    if (IMatch* match = Match()) {
        match->ShowFlag(teamType);
        match->UpdateCaptureFlagScore(teamType);
    }
    hasFlag = false;
    if (isPlayer) DataMgr::activity().AddActivityCompleteCount(kCaptureActivity);
}

void Role::DropFlag() {
    const TeamType side = Enemy(teamType);
    // The callback may run after the fighter is gone, so it holds a Ref to test and not a bare
    // this.
    Engine::Ref<Role> self(this);
    VantaFramework::Korvo::Asset()->InstantiateAsync(
        "Game/Obj_Flag" + std::string(NameOf(side)), [self, side](Engine::GameObject* flag) {
            if (!flag) return;
            flag->transform()->SetLocalScale(Engine::Vector3::one());
            if (FlagTag* tag = flag->GetComponentInChildren<FlagTag>(true)) tag->teamType = side;
            Role* carrier = self.get();
            if (!carrier) return;
            // Read when the flag has been created, not when DropFlag was called, so a fighter that
            // moved in between drops it at the new place.
            const Engine::Vector3 from = carrier->transform()->position();
            const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(from, Engine::Vector2::down(), kFlagDropRay,
                                                                        Engine::LayerMask::GetMask({"Ground"}));
            Engine::Transform* torso = carrier->body ? carrier->body.get() : carrier->transform();
            flag->transform()->SetPosition(hit ? Engine::Vector3(hit.point)
                                               : torso->position() + Engine::Vector3(0, kFlagAboveBody, 0));
        });
}

} // namespace Scrapfur
