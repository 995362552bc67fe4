#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "services/sdk/vanta_enums.h"

namespace Engine {
class RectTransform;
}

namespace Scrapfur {

/// The banner on the desktop: a slim strip "横幅广告 (演示)" centred at the bottom or the top
/// of the screen, 60 px of the 720 high view and narrow enough to leave the corners (the battle's
/// stick and buttons) free. Only the strip takes pointers. It sits at the back of the Tip layer,
/// so tips and the other advertisements show over it.
class DemoBannerUI : public VantaFramework::BaseUI {
public:
    Engine::Ref<Engine::RectTransform> strip;

    void Awake() override;
    /// Moves the strip to the bottom or the top edge.
    void Place(Vanta::BannerType type);

    Vanta::BannerType placed() const { return m_Type; }

private:
    Vanta::BannerType m_Type = Vanta::BannerType::Bottom;
};

} // namespace Scrapfur
