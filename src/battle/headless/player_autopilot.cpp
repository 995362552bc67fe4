#include "battle/headless/player_autopilot.h"

#include "battle/ai/search_scope.h"
#include "battle/core/game_data.h"
#include "battle/explosive/c4_bomb.h"
#include "battle/hud/player_input.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "battle/zombie/zombie.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <cmath>

namespace Scrapfur {

namespace {

constexpr float kArrive = 0.3f;          // close enough sideways, world units
constexpr float kPatrol = 1.5f;          // half width of the walk around a reached spot
constexpr float kWindow = 0.4f;          // seconds over which walking progress is judged
constexpr float kBlockedJump = 0.4f;     // seconds blocked before jumping on the spot
constexpr float kBlockedBackOff = 1.2f;  // ... before backing off for a run-up jump
constexpr float kBackOffSeconds = 0.65f; // a run-up of about 2.3 m
constexpr float kProgressWindow = 1.0f;  // seconds over which getting anywhere is judged
constexpr float kProgressReach = 1.0f;   // sideways metres that count as getting somewhere
constexpr float kGiveUpSeconds = 2.0f;   // stalled this long: head elsewhere
constexpr float kWanderSeconds = 3.0f;
constexpr float kWanderX = 8.0f;
constexpr float kClimbHeight = 1.2f; // a destination this far above is jumped for
constexpr float kGrenadeReach = 7.0f;
constexpr float kZombieDistance = 4.0f;

Engine::Vector3 PositionOf(const Engine::Transform* t, Engine::Vector3 otherwise) {
    return t ? t->position() : otherwise;
}

/// The nearest living enemy fighter, or nullptr.
const Role* NearestEnemy(const GameManager& gm, const Role& self) {
    const Role* best = nullptr;
    float bestDistance = 0;
    Engine::Vector3 here = self.transform()->position();
    for (const auto& slot : gm.roleList) {
        const Role* other = slot.get();
        if (!other || other == &self || other->IsDeath() || AreAllies(other->teamType, self.teamType)) continue;
        float d = (other->transform()->position() - here).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = other;
            bestDistance = d;
        }
    }
    return best;
}

/// The nearest zombie that can be hurt (risen, alive), or nullptr.
const Zombie* NearestZombie(const GameManager& gm, const Role& self) {
    Engine::Transform* root = gm.roleRoot.get();
    if (!root) return nullptr;
    const Zombie* best = nullptr;
    float bestDistance = 0;
    Engine::Vector3 here = self.transform()->position();
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::GameObject* go = root->GetChild(i)->gameObject();
        const Zombie* zombie = go->activeInHierarchy() ? go->GetComponent<Zombie>() : nullptr;
        if (!zombie || zombie->IsDeath() || zombie->isInvincible) continue;
        float d = (zombie->transform()->position() - here).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = zombie;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

Role* PlayerAutopilot::self() const { return GetComponent<Role>(); }

bool PlayerAutopilot::Press(Role& self, PlayerInput input) { return PlayerInputs::Of(world()).Press(self, input); }

void PlayerAutopilot::Update() {
    GameManager* gm = GameManager::Instance.get();
    Role* role = self();
    if (!gm || !role || gm->gameStatue == GameStatue::Start) return;
    if (role->IsDeath()) {
        Press(*role, {PlayerAction::Walk, 0});
        m_BlockedFor = 0;
        return;
    }
    if (gm->gameStatue == GameStatue::Running) HandleBomb(*role);
    if (!role->m_OnInstall) Steer(*role, Destination(*gm, *role));
    Fight(*gm, *role);
}

Engine::Vector3 PlayerAutopilot::Destination(const GameManager& gm, const Role& self) const {
    Engine::Vector3 here = self.transform()->position();
    switch (GameData::gameModelType) {
    case GameModelType::Blast:
        // Carry the bomb to the site; defenders hold the site.
        if (self.hasC4Bomb || self.blastTeamType == BlastTeamType::Dismantler) return PositionOf(gm.BombSite(), here);
        break;
    case GameModelType::CaptureFlag: {
        TeamType enemy = self.teamType == TeamType::Blue ? TeamType::Red : TeamType::Blue;
        return PositionOf(gm.FlagPos(self.hasFlag ? self.teamType : enemy), here);
    }
    case GameModelType::Biochemical:
        // Keep a few metres from the nearest zombie, on this side of it, and shoot it down.
        if (const Zombie* zombie = NearestZombie(gm, self)) {
            Engine::Vector3 at = zombie->transform()->position();
            return {at.x + (here.x < at.x ? -kZombieDistance : kZombieDistance), at.y, 0};
        }
        return gm.BlueBornPoints().empty() ? here : PositionOf(gm.BlueBornPoints().front().get(), here);
    default: break;
    }
    const Role* enemy = NearestEnemy(gm, self);
    return enemy ? enemy->transform()->position() : here;
}

void PlayerAutopilot::Steer(Role& self, Engine::Vector3 destination) {
    float now = Engine::Time::time();
    Engine::Vector3 here = self.transform()->position();

    // Getting nowhere near the goal for a while: try the other half of the arena for a bit.
    if (now - m_ProgressStart >= kProgressWindow) {
        bool stalled = std::fabs(here.x - m_ProgressX) < kProgressReach;
        m_NoProgressFor = stalled ? m_NoProgressFor + (now - m_ProgressStart) : 0.0f;
        m_ProgressStart = now;
        m_ProgressX = here.x;
        if (m_NoProgressFor >= kGiveUpSeconds) {
            m_WanderUntil = now + kWanderSeconds;
            m_WanderX = here.x > 0 ? -kWanderX : kWanderX;
            m_NoProgressFor = 0;
        }
    }
    if (now < m_WanderUntil) destination = {m_WanderX, here.y, 0};

    float dx = destination.x - here.x;
    float dir = 0;
    if (std::fabs(dx) > kPatrol) {
        dir = dx > 0 ? 1.0f : -1.0f;
        m_PatrolDir = dir;
    } else {
        // Near the spot: walk to and fro across it, as a player would.
        if (m_PatrolDir == 0) m_PatrolDir = 1;
        if (here.x >= destination.x + kPatrol - kArrive) m_PatrolDir = -1;
        else if (here.x <= destination.x - kPatrol + kArrive) m_PatrolDir = 1;
        dir = m_PatrolDir;
    }

    bool canJump = self.isGround && now - m_LastJump > 0.5f;
    auto jump = [&] {
        if (Press(self, {PlayerAction::Jump})) m_LastJump = now;
    };
    if (now < m_BackOffUntil) {
        dir = m_BackOffDir;
    } else if (m_RunUp) {
        // Back from the run-up: take off at once, the way the jump areas are laid out (or give up
        // when there is no floor to take off from).
        dir = -m_BackOffDir;
        if (self.isGround) jump();
        if (self.isGround || now > m_BackOffUntil + kBackOffSeconds) m_RunUp = false;
    }

    // Blocked: a walk window that covered less than half the distance walking should cover.
    if (now - m_WindowStart >= kWindow) {
        float covered = std::fabs(here.x - m_WindowX);
        m_BlockedFor = covered < self.moveSpeed * kWindow * 0.5f ? m_BlockedFor + (now - m_WindowStart) : 0.0f;
        m_WindowStart = now;
        m_WindowX = here.x;
    }
    if (m_BlockedFor >= kBlockedBackOff && now >= m_BackOffUntil && !m_RunUp) {
        m_BackOffDir = -dir;
        m_BackOffUntil = now + kBackOffSeconds;
        m_RunUp = true;
        m_BlockedFor = 0;
        dir = m_BackOffDir;
    } else if (m_BlockedFor >= kBlockedJump && canJump) {
        jump();
    }
    if (destination.y - here.y > kClimbHeight && std::fabs(dx) < 4.0f && canJump && now - m_LastJump > 0.8f) jump();
    Press(self, {PlayerAction::Walk, static_cast<int>(dir)});
}

void PlayerAutopilot::Fight(const GameManager& gm, Role& self) {
    if (gm.gameStatue != GameStatue::Running) return; // the fire, reload and grenade buttons wait
    Unit* target = self.searchScope ? self.searchScope->GetHpLeastRole() : nullptr;
    float now = Engine::Time::time();
    if (GameData::gameModelType == GameModelType::Grenades) {
        if (target && self.grenadeCount > 0 && now - m_LastGrenade > 0.8f) {
            float reach = (target->transform()->position() - self.transform()->position()).magnitude();
            if (reach < kGrenadeReach) {
                Press(self, {PlayerAction::Grenade});
                m_LastGrenade = now;
            }
        }
        return;
    }
    PressShoot(self, target != nullptr && !self.m_OnInstall);
    Gun* gun = self.gun.get();
    if (!target && gun && gun->gunStatus != GunStatus::Reload && gun->curAmmoCount() * 2 < gun->Ammo())
        Press(self, {PlayerAction::Reload});
}

void PlayerAutopilot::PressShoot(Role& self, bool press) {
    if (press == m_ShootHeld) return;
    m_ShootHeld = press;
    Press(self, {PlayerAction::Shoot, press ? 1 : 0});
}

void PlayerAutopilot::HandleBomb(Role& self) {
    if (GameData::gameModelType != GameModelType::Blast || self.m_OnInstall || !self.isGround) return;
    if (self.blastTeamType == BlastTeamType::Loader && self.hasC4Bomb && self.m_BombPos) {
        PressShoot(self, false);
        Press(self, {PlayerAction::BombStart});
        return;
    }
    C4Bomb* bomb = self.m_TempC4Bomb.get();
    if (self.blastTeamType == BlastTeamType::Dismantler && bomb && bomb->bombStatus == C4Bomb::BombStatus::Start &&
        !bomb->onUnInstall) {
        PressShoot(self, false);
        Press(self, {PlayerAction::BombStart});
    }
}

} // namespace Scrapfur
