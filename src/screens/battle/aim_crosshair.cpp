/*
 * Moves a crosshair image to the point PlayerControls reports for the current screen size, scaled
 * from pixels to layout units. Without a player, a screen height or an aim point, only the image
 * is disabled and the object keeps its last position.
 */
#include "screens/battle/aim_crosshair.h"

#include "battle/hud/player_controls.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/letterbox.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

#include <optional>

namespace Scrapfur {

void AimCrosshair::Awake() {
    m_Image = GetComponent<Engine::Image>();
    if (Engine::Image* image = m_Image.get()) image->SetEnabled(false);
}

void AimCrosshair::LateUpdate() {
    Engine::Image* image = m_Image.get();
    if (!image) return;
    const PlayerControls& controls = PlayerControls::Of(world());
    const Engine::Vector2 screen = Engine::UISystem::Of(world()).screenSize();
    // A height of zero or less yields no point, which also keeps the division below from running.
    const std::optional<Engine::Vector2> point =
        controls.player() && screen.y > 0 ? controls.AimScreenPoint(screen) : std::nullopt;
    image->SetEnabled(point.has_value());
    if (point) {
        const float toCanvas = static_cast<float>(Engine::kReferenceHeight) / screen.y;
        gameObject()->rectTransform()->SetAnchoredPosition(*point * toCanvas);
    }
}

} // namespace Scrapfur
