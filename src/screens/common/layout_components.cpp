/*
 * Three independent layout behaviours: a one-time resize to the screen, a steady spin, and a drag
 * that the save data can forbid.
 */
#include "screens/common/layout_components.h"

#include "data/save/data_mgr.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace Scrapfur {

// Both sides take the same factor, so the shape is kept: at width 1920 it is 1920 / 1280 = 1.5,
// and a 1280x720 picture becomes 1920x1080. The factor multiplies the current size, so a second
// run would enlarge it again.
void Adaption::Start() {
    Engine::Image* image = img.get();
    if (!image) image = gameObject()->GetComponent<Engine::Image>();
    if (!image) return;
    auto* rect = image->gameObject()->rectTransform();
    const Engine::Vector2 screen = Engine::UISystem::Of(world()).screenSize();
    const Engine::Vector2 size = rect->size();
    const float factor = adaptionType == AdaptionType::Width ? screen.x / kReferenceWidth : screen.y / kReferenceHeight;
    rect->SetSize({size.x * factor, size.y * factor});
}

void HaloRoate::Update() {
    Engine::Vector3 angles = transform()->localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate.
    angles.z += rotateSpeed * Engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(angles);
}

void ObjStage::Awake() { m_RectTransform = gameObject()->rectTransform(); }

void ObjStage::OnBeginDrag(Engine::PointerEventData& /*event*/) {
    // Decided once per drag and held until it ends. The initialisation check comes first so that
    // role() is not asked before the data is ready.
    m_CanDrag = DataMgr::IsInitialized() && !DataMgr::role().CanUnlockHiddenRole(kHiddenRoleID);
}

void ObjStage::OnDrag(Engine::PointerEventData& event) {
    Engine::RectTransform* rect = m_RectTransform.get();
    if (!m_CanDrag || !rect) return;
    // UI world coordinates are screen pixels, so the pointer is already the world point.
    const Engine::Vector3 at = rect->position();
    rect->SetPosition({event.position.x, event.position.y, at.z});
}

void ObjStage::OnEndDrag(Engine::PointerEventData& /*event*/) { m_CanDrag = false; }

} // namespace Scrapfur
