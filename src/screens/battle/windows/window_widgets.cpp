/*
 * Helpers that keep the reference counts of pictures set from code in balance, and a path lookup
 * that yields the object instead of a component.
 */
#include "screens/battle/windows/window_widgets.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "framework/asset/held_picture.h"
#include "framework/ui/simple_mono.h"

namespace Scrapfur {

void ShowSharedPicture(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!image) return;
    HoldPicture(image);
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(image->gameObject()->world());
    // The new reference is taken before the old one is released, so showing the same sprite again
    // never drops its count to zero in between.
    std::shared_ptr<Engine::Sprite> held = sprite ? catalog.LoadNow<Engine::Sprite>(sprite->key()) : nullptr;
    if (const auto& shown = image->sprite()) catalog.Release(shown.get());
    image->SetSprite(held);
    // An image without a sprite would draw as a plain rectangle, so it is disabled instead.
    image->SetEnabled(held != nullptr);
    if (held) image->SetNativeSize();
}

void HoldPicture(Engine::Image* image) {
    // The component is added once at most, which makes repeated calls on the same image harmless.
    if (image && !image->gameObject()->GetComponent<VantaFramework::HeldPicture>()) {
        image->gameObject()->AddComponent<VantaFramework::HeldPicture>();
    }
}

Engine::GameObject* ObjectAt(const Engine::Component* base, std::string_view path) {
    Engine::Transform* found = VantaFramework::SimpleMono::Find<Engine::Transform>(base, path);
    return found ? found->gameObject() : nullptr;
}

} // namespace Scrapfur
