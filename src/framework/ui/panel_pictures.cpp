/*
 * Walks an object tree and hands every shown sprite back to the catalogue.
 */
#include "framework/ui/panel_pictures.h"

#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"

namespace VantaFramework {

void ReleasePictures(Engine::GameObject* root) {
    if (!root || !root->IsAlive()) return;
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(root->world());
    for (Engine::Image* image : root->GetComponentsInChildren<Engine::Image>(true)) {
        if (!image->sprite()) continue;
        // Released before it is taken off, because afterwards the image no longer says which
        // sprite to give back.
        catalog.Release(image->sprite().get());
        image->SetSprite(nullptr);
    }
}

} // namespace VantaFramework
