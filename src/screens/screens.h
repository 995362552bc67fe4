#pragma once

namespace Engine {
class World;
}

namespace Scrapfur {

/// Registers every panel, window and list-item class the panel layouts name on the world's
/// PanelClasses. The app and the tests call it once per world at start-up, before any panel
/// loads (a layout naming a class nobody registered builds without it, with an error line).
void RegisterScreens(Engine::World& world);

} // namespace Scrapfur
