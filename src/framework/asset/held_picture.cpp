#include "framework/asset/held_picture.h"

#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"

#include <memory>

namespace VantaFramework {

namespace {

/// Every image on the object, dying ones included: while the object is being destroyed its
/// components are still on it (freed only after every hook of the sweep has run), and one
/// removed earlier on its own is off the list already.
void ReleaseOn(Engine::GameObject* go) {
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(go->world());
    for (const std::unique_ptr<Engine::Component>& component : go->components()) {
        auto* image = dynamic_cast<Engine::Image*>(component.get());
        if (!image || !image->sprite()) continue;
        catalog.Release(image->sprite().get());
        image->SetSprite(nullptr);
    }
}

} // namespace

void HeldPicture::OnDestroy() { ReleaseOn(gameObject()); }

void ReleaseHeldPictures(Engine::GameObject* root) {
    if (!root || !root->IsAlive()) return;
    for (HeldPicture* mark : root->GetComponentsInChildren<HeldPicture>(true)) ReleaseOn(mark->gameObject());
}

} // namespace VantaFramework
