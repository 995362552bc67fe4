#include "app/asset_folder_option.h"
#include "app/options.h"
#include "engine/asset/asset_catalog.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;

// --assets-dir: a folder without the assets stops the program with one line and code 2, before
// anything loads; a good one becomes every catalogue's folder.
TEST(AssetFolderOption, AWrongFolderStopsTheRunAndAGoodOneIsUsed) {
    const fs::path shipped = Engine::AssetCatalog::DefaultRoot();
    TempDir temp;
    Scrapfur::AppOptions options;
    options.assetsDir = (temp.Path() / "nowhere").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Scrapfur::ChooseAssetFolder(options), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "--assets-dir: " + *options.assetsDir + " holds no game assets (no Config and UI folders in it)\n");
    EXPECT_EQ(Engine::AssetCatalog::DefaultRoot(), shipped);

    fs::create_directories(temp.Path() / "copy/Config");
    fs::create_directories(temp.Path() / "copy/UI");
    options.assetsDir = (temp.Path() / "copy").string();
    EXPECT_EQ(Scrapfur::ChooseAssetFolder(options), std::nullopt);
    EXPECT_TRUE(fs::equivalent(Engine::AssetCatalog::DefaultRoot(), temp.Path() / "copy"));

    options.assetsDir.reset(); // beside the program: the build's link to the shipped folder
    EXPECT_EQ(Scrapfur::ChooseAssetFolder(options), std::nullopt);
    EXPECT_EQ(Engine::AssetCatalog::DefaultRoot(), shipped);
}
