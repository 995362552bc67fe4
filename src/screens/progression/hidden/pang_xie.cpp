/*
 * Lets the player drag a crab onto the tail of a hidden fighter and bring the fighter out. Awake
 * decides whether the crab can be dragged at all and loads the portrait; the drag handlers then
 * move the crab, and m_Succ carries the catch from OnDrag to OnEndDrag. After the release a click
 * on the fighter opens the offer, and UpdateHiddenRole hides both once the fighter is owned.
 */
#include "screens/progression/hidden/pang_xie.h"

#include "battle/presentation/role_spine_controller.h"
#include "data/save/data_mgr.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_manager.h"
#include "screens/common/role_portrait.h"
#include "screens/progression/hidden/hidden_role_ui.h"

#include <cmath>

namespace Scrapfur {

using VantaFramework::MessageName;

namespace {

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

void PangXie::Awake() {
    m_RectTransform = gameObject()->rectTransform();
    m_Spine = gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    if (Engine::Transform* parent = transform()->parent()) root = Find<Engine::Transform>(parent, "root");
    // A layout built before the save is loaded (the asset walk) only shows the crab.
    if (!DataMgr::IsInitialized()) return;
    SaveRole& roles = DataMgr::role();
    const Table::RoleTable* role = roles.GetRoleTable(kRoleID);
    // Returning here leaves m_CanDrag false and no listener registered, so the crab is just
    // decoration.
    if (!role || role->Unlock == Table::UnlockType::Coin) return;
    RegistEvent(MessageName::UpdateHiddenRole, {this, &PangXie::OnUpdateHiddenRole});
    m_Listening = true;
    if (roles.HasRole(kRoleID)) {
        gameObject()->SetActive(false);
        return;
    }
    // Dragging works before the portrait has loaded; OnDrag moves the crab but catches nothing
    // while m_Crocodile is empty.
    m_CanDrag = true;
    Engine::Ref<PangXie> self(this);
    RolePortrait::Load(this, kRoleID, root.get(), kHiddenScale,
                       [self](RoleSpineController* portrait) { self->OnCrocodileLoaded(portrait); });
}

void PangXie::OnCrocodileLoaded(RoleSpineController* portrait) {
    m_Crocodile = portrait;
    portrait->AddClickListen([] { HiddenRoleUI::Offer(kRoleID); });
    Engine::RectTransform* rect = portrait->gameObject()->rectTransform();
    rect->SetSiblingIndex(kHiddenSibling);
    rect->SetAnchoredPosition(kHiddenPosition);
    rect->SetSize(kHiddenSize);
    rect->SetLocalScale({kHiddenScale, kHiddenScale, 1});
    // Until it is caught, the fighter lets the pointer through, so a click on its tail does not
    // open the offer.
    SetPointerInput(false);
}

void PangXie::SetPointerInput(bool on) {
    RoleSpineController* portrait = m_Crocodile.get();
    if (!portrait) return;
    auto* group = portrait->gameObject()->GetComponent<Engine::CanvasGroup>();
    // A missing group is added on the first call and found again on the next, when OnEndDrag turns
    // input back on.
    if (!group) group = portrait->gameObject()->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(on);
}

void PangXie::PlayAnimation(const char* name) {
    if (Engine::SkeletonAnimation* spine = m_Spine.get()) spine->SetAnimation(0, name, true);
}

void PangXie::OnBeginDrag(Engine::PointerEventData& /*event*/) {
    if (m_CanDrag) PlayAnimation(kStopAnimation);
}

void PangXie::OnDrag(Engine::PointerEventData& event) {
    Engine::RectTransform* rect = m_RectTransform.get();
    if (!m_CanDrag || !rect) return;
    // UI world coordinates are screen pixels, so the pointer is already the world point.
    rect->SetPosition({event.position.x, event.position.y, rect->position().z});
    RoleSpineController* crocodile = m_Crocodile.get();
    // Measured from kTailSpot (55, -65): a crab at (61, -57) is 6 and 8 away, distance 10, and
    // still catches; at (62, -57) it is about 10.6 away and misses. m_Succ keeps the catch from
    // repeating on later moves.
    if (m_Succ || !crocodile || Distance(rect->anchoredPosition(), kTailSpot) > kCatchDistance) return;
    crocodile->transform()->SetParent(transform(), true);
    DataMgr::role().SetHiddenRoleStatus(kRoleID);
    m_Succ = true;
}

void PangXie::OnEndDrag(Engine::PointerEventData& /*event*/) {
    Engine::RectTransform* rect = m_RectTransform.get();
    if (!m_CanDrag || !rect) return;
    rect->SetAnchoredPosition(kHome);
    PlayAnimation(kWalkAnimation);
    if (!m_Succ) return;
    // Caught: the fighter stays where the crab let go of it, out in the open and clickable.
    if (RoleSpineController* crocodile = m_Crocodile.get()) {
        crocodile->transform()->SetParent(root.get(), true);
        crocodile->transform()->SetSiblingIndex(kCaughtSibling);
        SetPointerInput(true);
    }
    // A caught fighter ends the dragging for good; without a catch the crab stays free for another
    // try.
    m_CanDrag = false;
}

void PangXie::OnUpdateHiddenRole(const VantaFramework::MessageData* /*data*/) {
    // The message also follows an offer closed without an unlock, so ownership decides.
    if (!DataMgr::role().HasRole(kRoleID)) return;
    if (RoleSpineController* crocodile = m_Crocodile.get()) SetActive(crocodile->gameObject(), false);
    gameObject()->SetActive(false);
}

void PangXie::OnDestroy() {
    if (m_Listening) RemoveEvent(MessageName::UpdateHiddenRole, {this, &PangXie::OnUpdateHiddenRole});
    if (RoleSpineController* crocodile = m_Crocodile.get()) RolePortrait::Release(crocodile);
}

} // namespace Scrapfur
