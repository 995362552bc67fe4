/*
 * Switches the object's sprite renderer on or off at each enable, depending on whether the palette
 * names a mark.
 */
#include "battle/presentation/team_mark.h"

#include "battle/presentation/team_palette.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace Scrapfur {

void TeamMark::OnEnable() {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>())
        renderer->SetEnabled(TeamPalette::Of(side).markKey != nullptr);
}

} // namespace Scrapfur
