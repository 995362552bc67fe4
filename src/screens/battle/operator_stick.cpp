// The floating stick: the base jumps to where the finger lands, the knob follows the drag inside
// the ring, and only the side of the drag steers.
#include "battle/hud/player_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "screens/battle/operator_window.h"

namespace Scrapfur {

void OperatorWindow::OnDirDown(const Engine::PointerEventData& event) {
    if (m_StickHeld) return; // a second finger on the touch area does not take the stick over
    m_StickHeld = true;
    m_StickPointer = event.pointerId;
    _startPos = event.position;
    SetColor(imgDirPoint.get(), kKnobHeld);
    if (Engine::Image* base = imgDirBg.get()) {
        const Engine::Vector2 at = event.position * (1 / _radio);
        base->gameObject()->rectTransform()->SetLocalPositionKeepingAnchors({at.x, at.y, 0});
    }
}

void OperatorWindow::OnDirDrag(const Engine::PointerEventData& event) {
    if (!m_StickHeld || event.pointerId != m_StickPointer) return;
    const Engine::Vector2 delta = event.position - _startPos;
    // The limit is compared with the drag in screen pixels and the knob moves that many layout
    // units: on a tall screen the knob leads the finger a little.
    const Engine::Vector2 knob = delta.magnitude() > _pointDis ? delta.normalized() * _pointDis : delta;
    if (Engine::Image* point = imgDirPoint.get()) point->gameObject()->rectTransform()->SetAnchoredPosition(knob);
    // Straight up or down (no sideways part) steers right.
    controls().MoveDir({delta.x < 0 ? -1.0f : 1.0f, 0}, PlayerControls::Pointer(event.pointerId));
}

void OperatorWindow::OnDirUp(const Engine::PointerEventData& event) {
    if (!m_StickHeld || event.pointerId != m_StickPointer) return;
    m_StickHeld = false;
    if (Engine::Image* base = imgDirBg.get()) base->gameObject()->rectTransform()->SetAnchoredPosition(_defaultPos);
    if (Engine::Image* point = imgDirPoint.get()) {
        point->SetColor(kKnobIdle);
        point->gameObject()->rectTransform()->SetAnchoredPosition({0, 0});
    }
    controls().MoveDir({0, 0}, PlayerControls::Pointer(event.pointerId));
}

} // namespace Scrapfur
