/*
 * Turns the asset folder option into the catalogue's default root, which is set only once a folder
 * has been resolved; an empty result tells the caller to carry on, a number to exit.
 */
#include "app/asset_folder_option.h"

#include "app/options.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/asset_folder.h"

#include <iostream>
#include <string>

namespace Scrapfur {

std::optional<int> ChooseAssetFolder(const AppOptions& options) {
    std::optional<std::filesystem::path> chosen;
    if (options.assetsDir) chosen = *options.assetsDir;
    std::string problem;
    const auto folder = Engine::ResolveAssetFolder(chosen, Engine::ProgramFolder(), problem);
    if (!folder) {
        std::cerr << problem << "\n";
        return 2;
    }
    Engine::AssetCatalog::SetDefaultRoot(*folder);
    return std::nullopt;
}

} // namespace Scrapfur
