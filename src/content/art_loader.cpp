#include "content/art_loader.h"

#include "content/art_hint.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace Scrapfur::Content {

ArtLoader& ArtLoader::Install(Engine::World& world) {
    if (ArtLoader* loader = world.GetSubsystem<ArtLoader>()) return *loader;
    ArtLoader& loader = world.AddSubsystem<ArtLoader>(world);
    world.AddPhaseHandler(Engine::FramePhase::AfterUpdate, [&loader] { loader.LoadMissing(); });
    return loader;
}

void ArtLoader::LoadMissing() {
    std::vector<Engine::Renderer*> renderers;
    Engine::RenderRegistry::Of(m_World).SortedRenderers(renderers);
    for (Engine::Renderer* renderer : renderers) {
        auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer);
        if (!sprite || sprite->sprite()) continue;
        const ArtHint* hint = sprite->gameObject()->GetComponent<ArtHint>();
        if (!hint || hint->spriteKey.empty() || m_Missing.contains(hint->spriteKey)) continue;
        if (auto picture = Engine::AssetCatalog::Of(m_World).LoadNow<Engine::Sprite>(hint->spriteKey)) {
            sprite->SetSprite(std::move(picture));
        } else {
            m_Missing.insert(hint->spriteKey);
            Engine::Log::Warning("Art: no picture \"" + hint->spriteKey + "\"; its renderers draw nothing");
        }
    }
}

} // namespace Scrapfur::Content
