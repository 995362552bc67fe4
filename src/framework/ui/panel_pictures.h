#pragma once

namespace Engine {
class GameObject;
}

namespace VantaFramework {

/// Releases the picture each image in the tree shows, hidden parts included, and takes it off.
/// A picture an image shows belongs to it (a layout's LoadNow, AssetManager::LoadSpriteAsync),
/// so a panel's pictures go back when it closes: the UI manager calls this before destroying a
/// panel, and whoever destroys a part on its own calls it for that part.
void ReleasePictures(Engine::GameObject* root);

} // namespace VantaFramework
