/*
 * Builds a scene's background as two objects: a root with its own canvas, and a child image that
 * fills it.
 */
#include "screens/flow/scene_backdrop.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/asset/held_picture.h"

namespace Scrapfur {

Engine::GameObject* MakeSceneBackdrop(const std::string& name, const std::string& key) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name);
    go->AddComponent<Engine::Canvas>()->SetSortingOrder(kSceneBackdropOrder);
    Engine::GameObject* picture = Engine::GameObject::CreateUI("imgBg", go->transform());
    Engine::RectTransform* rect = picture->rectTransform();
    // Anchors at opposite corners with no extra size make the picture exactly as large as its
    // parent: 1920 by 1080 under a 1920 by 1080 root, and it follows any resize.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = picture->AddComponent<Engine::Image>();
    // The picture is only decoration, so it must not catch pointer input.
    image->SetRaycastTarget(false);
    // The catalogue names a missing key; the backdrop is then the plain colour.
    image->SetSprite(Engine::AssetCatalog::Of(go->world()).LoadNow<Engine::Sprite>(key));
    picture->AddComponent<VantaFramework::HeldPicture>();
    return go;
}

} // namespace Scrapfur
