#pragma once

#include "engine/object/component.h"

namespace Engine {
class GameObject;
}

namespace VantaFramework {

/// Marks the images on its object as holding their pictures: the reference a layout took when it
/// built them (LoadNow), or one that replaced it since (AssetManager::LoadSpriteAsync releases the
/// picture it replaces). The picture goes back once, and the image is left empty: when the UI
/// manager closes the panel, when the instance is released through the asset service, or when the
/// object is destroyed any other way after it was first shown. Pictures that code holds itself
/// (a portrait's gun) are on images without the mark and stay that code's to release.
class HeldPicture : public Engine::Component {
protected:
    void OnDestroy() override;
};

/// Releases the pictures of every marked image in the tree, hidden parts included.
void ReleaseHeldPictures(Engine::GameObject* root);

} // namespace VantaFramework
