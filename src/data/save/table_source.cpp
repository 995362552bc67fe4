/*
 * Loads a text asset synchronously from the current world's catalogue and returns a copy of its
 * text, so the result does not depend on the asset staying loaded.
 */
#include "data/save/table_source.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/scene/world.h"

namespace Scrapfur {

std::optional<std::string> LoadTableAsset(std::string_view key) {
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(Engine::World::Current());
    std::shared_ptr<Engine::TextAsset> asset = catalog.LoadNow<Engine::TextAsset>(std::string(key));
    if (!asset) return std::nullopt;
    std::string text = asset->text();
    catalog.Release(asset.get());
    return text;
}

} // namespace Scrapfur
