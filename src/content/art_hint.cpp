/*
 * Pairs a new sprite renderer with the key of its picture, so the renderer is returned before any
 * sprite is set on it.
 */
#include "content/art_hint.h"

#include "engine/object/game_object.h"

namespace Scrapfur::Content {

Engine::SpriteRenderer* AddArt(Engine::GameObject* go, const std::string& spriteKey, const char* layer, int order,
                               Engine::Vector2 size) {
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    // One non-zero component is enough: {2, 0} is drawn tiled as well.
    if (size != Engine::Vector2::zero()) {
        renderer->SetDrawMode(Engine::SpriteDrawMode::Tiled);
        renderer->SetSize(size);
    }
    go->AddComponent<ArtHint>()->spriteKey = spriteKey;
    return renderer;
}

} // namespace Scrapfur::Content
