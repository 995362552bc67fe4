#include "battle/ai/bot_tuning.h"
#include "battle/ai/search_scope.h"
#include "battle/core/i_match.h"
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"

namespace Scrapfur {

using MatchAccess::Match;
using MatchAccess::Statue;

namespace {
constexpr Engine::Vector2 kRight{1, 0};
constexpr Engine::Vector2 kLeft{-1, 0};
/// Bots on their own half head for the middle this often, percent.
constexpr int kToMiddleChance = 80;
constexpr float kObstacleRayHeight = 0.25f;
constexpr float kObstacleRayLength = 1.0f;
/// Seconds pressed against an obstacle before the bot does something about it.
constexpr float kObstacleTime = 1.0f;

Engine::Vector2 Towards(float fromX, float toX) { return toX > fromX ? kRight : kLeft; }

/// The difficulty is the strength of the player's opponents: the player's own side always plays
/// the game's ordinary bots, or a harder setting would also hand the player stronger friends.
const BotTuning& TuningFor(const Role& bot) {
    IMatch* match = Match();
    const Role* player = match ? match->Player() : nullptr;
    if (player && AreAllies(player->teamType, bot.teamType)) return TuningOf(BotDifficulty::Normal);
    return CurrentBotTuning();
}
} // namespace

// Outside Start the bot walks, but RayDetection holds its fire until the match is Running.
void Role::UpdateAI() {
    if (!activeAI || Statue() == GameStatue::Start) return;
    AIMove();
    RayDetection();
}

void Role::FiexdUpdateAI() {
    if (!activeAI) return;
    AIJump();
    RayCkObstacle();
}

void Role::AIMove() {
    const float now = Engine::Time::time();
    if (now - lastChangeMoveTime < moveInterval) return;
    lastChangeMoveTime = now;
    const BotTuning& tuning = TuningFor(*this);
    moveInterval = Engine::Random::Range(tuning.minMoveInterval, tuning.maxMoveInterval);
    // A new miss with every walking decision: a bot off its aim loses the target down its barrel
    // for a while. No draw when the aim is true, so the game's own bots keep their sequence.
    if (tuning.aimError > 0) aimSlip = Engine::Random::Range(-tuning.aimError, tuning.aimError);

    const float x = transform()->position().x;
    IMatch* match = Match();
    switch (teamType) {
    case TeamType::Red:
        if (hasFlag && match) MoveDir(Towards(x, match->GetRedBasePosition().x));
        else if (x > 0) MoveDir(GetResult(kToMiddleChance) ? kLeft : kRight);
        else MoveDir(GetResult(50) ? kRight : kLeft);
        break;
    case TeamType::Blue:
        if (hasFlag && match) MoveDir(Towards(x, match->GetBlueBasePosition().x));
        else if (x < 0) MoveDir(GetResult(kToMiddleChance) ? kRight : kLeft);
        else MoveDir(GetResult(50) ? kRight : kLeft);
        break;
    case TeamType::None: RandomMove(); break;
    }
}

void Role::RandomMove() { MoveDir(GetResult(50) ? kRight : kLeft); }

void Role::RayDetection() {
    if (Statue() != GameStatue::Running) {
        Shoot(false);
        return;
    }
    Unit* seen = gun ? gun->RayDetection() : nullptr;
    if (seen && (seen->teamType == TeamType::None || seen->teamType != teamType) && !seen->IsDeath()) {
        if (GameData::gameTemeType == GameTemeType::PVE) {
            Shoot(true);
            return;
        }
        if (lookTarget.get() != seen) {
            const BotTuning& tuning = TuningFor(*this);
            lookTarget = seen;
            lookTime = Engine::Random::Range(tuning.minReaction, tuning.maxReaction);
            lookCounter = 0;
        }
        lookCounter += Engine::Time::deltaTime();
        if (lookCounter >= lookTime) Shoot(true);
        return;
    }
    const float now = Engine::Time::time();
    if (!seen && grenadeCount >= 1 && now - lastCK_ThrowGrenadeTime > ck_ThrowGrenadeInterval && searchScope &&
        searchScope->GetHpLeastRole()) {
        lastCK_ThrowGrenadeTime = now;
        if (GetResult(TuningFor(*this).grenadeChance)) ThrowGrenade();
    }
    Shoot(false);
}

void Role::AIJump() {
    // Jump() is tested last, so a refused jump leaves inJumpArea set and is tried again next step.
    if (canJump && Statue() != GameStatue::Start && inJumpArea && Jump()) inJumpArea = false;
}

void Role::RayCkObstacle() {
    if (moveDir == Engine::Vector2::zero()) {
        ck_obstacleTimer = 0; // standing still presses against nothing
        return;
    }
    const Engine::Vector2 origin = Engine::Vector2(transform()->position()) + Engine::Vector2(0, kObstacleRayHeight);
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(origin, moveDir, kObstacleRayLength, Engine::LayerMask::GetMask({"Ground"}));
    if (!hit) {
        ck_obstacleTimer = 0;
        return;
    }
    ck_obstacleTimer += Engine::Time::fixedDeltaTime();
    if (ck_obstacleTimer < kObstacleTime) return;
    if (hit.collider->gameObject()->CompareTag("Box") || GetResult(50)) Jump();
    else moveDir = -moveDir;
    ck_obstacleTimer = 0;
}

} // namespace Scrapfur
