#pragma once

namespace Engine {
class AssetCatalog;
}

namespace Testing {

/// Registers a small code template under each pool path: one object named after the path's last
/// segment ("Game/Obj_BulletShell" builds "Obj_BulletShell"); the Sound3D emitter carries an
/// AudioSource.
void RegisterPoolTemplates(Engine::AssetCatalog& catalog);

} // namespace Testing
