/*
 * Sends each trigger or collision contact of the fighter to a Role handler chosen by the tag of
 * the touched object. Trigger contacts are ignored while the match is in its Start state, and a
 * dead fighter picks up, captures and touches nothing.
 */
#include "battle/core/match_access.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"

namespace Scrapfur {

using MatchAccess::Statue;

void Role::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (Statue() == GameStatue::Start || IsDeath()) return;
    Unit::OnTriggerEnter2D(other);
    const Engine::GameObject* go = other->gameObject();
    if (go->CompareTag("Item")) PickUpItem(other);
    else if (go->CompareTag("Flag")) PickUpFlag(other);
    else if (go->CompareTag("FlagPos")) CaptureFlag(other);
    else if (go->CompareTag("Bird") && !isInvincible) HitBird();
}

void Role::OnTriggerStay2D(Engine::Collider2D* other) {
    if (Statue() == GameStatue::Start) return;
    if (other->gameObject()->CompareTag("BombPos")) EnterBombPos(other);
}

// Has no death check, unlike OnTriggerEnter2D: a fighter that dies inside a jump area must still
// have inJumpArea cleared on leaving.
void Role::OnTriggerExit2D(Engine::Collider2D* other) {
    if (Statue() == GameStatue::Start) return;
    Unit::OnTriggerExit2D(other);
    if (other->gameObject()->CompareTag("BombPos")) ExitBombPos();
}

void Role::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (IsDeath()) return;
    if (collision.collider->gameObject()->CompareTag("C4Bomb")) TouchC4Bomb(collision.collider);
}

} // namespace Scrapfur
