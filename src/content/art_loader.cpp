/*
 * Finds sprites by key for two callers, the pass after each update and the world's picture source.
 * Both go through Load, so they share one set of failed keys.
 */
#include "content/art_loader.h"

#include "content/art_hint.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/picture_source.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_renderer.h"

namespace Scrapfur::Content {

ArtLoader& ArtLoader::Install(Engine::World& world) {
    // Returning early keeps a second call from adding the frame handler again.
    if (ArtLoader* loader = world.GetSubsystem<ArtLoader>()) return *loader;
    ArtLoader& loader = world.AddSubsystem<ArtLoader>(world);
    // Both callbacks hold the loader by reference, so it must outlive them.
    world.AddPhaseHandler(Engine::FramePhase::AfterUpdate, [&loader] { loader.LoadMissing(); });
    Engine::PictureSource::Of(world).SetLoader([&loader](const std::string& key) { return loader.Load(key); });
    return loader;
}

std::shared_ptr<Engine::Sprite> ArtLoader::Load(const std::string& key) {
    // A failed key is not tried again by this loader, even if its picture turns up later.
    if (key.empty() || m_Missing.contains(key)) return nullptr;
    if (auto picture = Engine::AssetCatalog::Of(m_World).LoadNow<Engine::Sprite>(key)) return picture;
    m_Missing.insert(key);
    Engine::Log::Warning("Art: no picture \"" + key + "\"; its renderers draw nothing");
    return nullptr;
}

void ArtLoader::LoadMissing() {
    Engine::RenderRegistry::Of(m_World).LiveRenderers(m_Renderers);
    for (Engine::Renderer* renderer : m_Renderers) {
        auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer);
        // Renderers whose picture failed come back here each frame and end at the set lookup in
        // Load.
        if (!sprite || sprite->sprite()) continue;
        const ArtHint* hint = sprite->gameObject()->GetComponent<ArtHint>();
        if (!hint) continue;
        if (auto picture = Load(hint->spriteKey)) sprite->SetSprite(std::move(picture));
    }
}

} // namespace Scrapfur::Content
