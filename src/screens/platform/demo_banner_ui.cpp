/*
 * Pins the strip to the middle of the top or bottom edge by giving anchors and pivot the same
 * point, so a zero offset fits whatever its height.
 */
#include "screens/platform/demo_banner_ui.h"

#include "engine/object/rect_transform.h"

namespace Scrapfur {

void DemoBannerUI::Awake() { strip = Find<Engine::RectTransform>("strip"); }

void DemoBannerUI::Place(Vanta::BannerType type) {
    m_Type = type;
    transform()->SetAsFirstSibling();
    Engine::RectTransform* rect = strip.get();
    if (!rect) return;
    const float edge = type == Vanta::BannerType::Top ? 1.0f : 0.0f;
    rect->SetAnchors({0.5f, edge}, {0.5f, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetAnchoredPosition({0, 0});
}

} // namespace Scrapfur
