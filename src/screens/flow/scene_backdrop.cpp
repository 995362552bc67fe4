#include "screens/flow/scene_backdrop.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/korvo.h"

namespace Scrapfur {

SceneBackdrop* SceneBackdrop::Create(const std::string& name, const std::string& key) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name);
    go->AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
    Engine::GameObject* picture = Engine::GameObject::CreateUI("imgBg", go->transform());
    Engine::RectTransform* rect = picture->rectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = picture->AddComponent<Engine::Image>();
    image->SetRaycastTarget(false);
    auto* backdrop = go->AddComponent<SceneBackdrop>();
    backdrop->m_Picture =
        Engine::AssetCatalog::Of(go->world()).LoadNow<Engine::Sprite>(key); // the catalogue names a missing key
    image->SetSprite(backdrop->m_Picture);
    return backdrop;
}

void SceneBackdrop::OnDestroy() {
    // The asset service is gone only when the whole run ends, and the catalogue with it.
    if (VantaFramework::AssetManager* assets = VantaFramework::Korvo::Asset()) assets->ReleaseAsset(m_Picture);
    m_Picture.reset();
}

} // namespace Scrapfur
