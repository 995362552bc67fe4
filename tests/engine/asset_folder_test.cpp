/*
 * Checks how the assets folder is chosen: a folder named on the command line first, then the
 * installed share folder reached from the program's bin, then an assets folder beside the program.
 * Temporary directory trees stand in for the installed, built and broken layouts, and a table of
 * cases runs ResolveAssetFolder over them. A failed lookup returns nothing and explains itself in
 * the problem string, which the cases match by a fragment. The last test leaves those trees and
 * looks for the shipped assets from the test program's own folder.
 */
#include "engine/asset/asset_catalog.h"
#include "engine/asset/asset_folder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace Engine;

namespace {

// Config and UI together make a folder count as an asset folder; they can be empty, as the lookup
// accepts these.
void MakeAssets(const fs::path& folder) {
    fs::create_directories(folder / "Config");
    fs::create_directories(folder / "UI");
}

/// An installed tree (prefix/bin, prefix/share/scrapfur/assets), a build tree (build/assets, a
/// link to the sources' folder) and decoys that are not asset folders.
struct Trees {
    // Must stay the first member: the paths below are initialised from it, in order of
    // declaration.
    TempDir temp;
    fs::path prefix = temp.Path() / "usr";
    fs::path sources = temp.Path() / "src";
    fs::path build = temp.Path() / "build";
    fs::path bare = temp.Path() / "bare";
    fs::path halfway = temp.Path() / "halfway";
    Trees() {
        fs::create_directories(prefix / "bin");
        MakeAssets(prefix / "share/scrapfur/assets");
        MakeAssets(sources / "assets");
        fs::create_directories(build);
        // The build directory has to exist by now, since this call creates the link but not its
        // parents.
        fs::create_directory_symlink(sources / "assets", build / "assets");
        fs::create_directories(bare / "bin");
        fs::create_directories(halfway / "Config"); // tables but no panels
    }
};

} // namespace

TEST(AssetFolder, TheCommandLineFirstThenInstalledThenBesideTheProgram) {
    Trees t;
    struct Case {
        const char* what;
        std::optional<fs::path> chosen;
        fs::path program;
        std::optional<fs::path> found;
        std::string problem; // a part of the one line; empty when found
    };
    // Both rejected choices are paired with a program folder that does have assets, so a silent
    // fallback would show up as a found folder.
    const Case cases[] = {
        {"installed: bin/../share/scrapfur/assets", std::nullopt, t.prefix / "bin", t.prefix / "share/scrapfur/assets",
         ""},
        {"build tree: the link beside the program, resolved", std::nullopt, t.build, t.sources / "assets", ""},
        {"the command line wins", t.sources / "assets", t.prefix / "bin", t.sources / "assets", ""},
        {"a chosen folder that is not one is not replaced by another", t.halfway, t.prefix / "bin", std::nullopt,
         "--assets-dir: " + t.halfway.string() + " holds no game assets"},
        {"a chosen folder that does not exist", t.temp.Path() / "nowhere", t.build, std::nullopt,
         "--assets-dir: " + (t.temp.Path() / "nowhere").string()},
        {"nothing beside the program", std::nullopt, t.bare / "bin", std::nullopt,
         "Cannot find the game's assets (looked in " + (t.bare / "share/scrapfur/assets").string() + ", " +
             (t.bare / "bin/assets").string() + "); name their folder with --assets-dir DIR"},
        {"the program's folder unknown", std::nullopt, fs::path(), std::nullopt, "--assets-dir DIR"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<fs::path> found = ResolveAssetFolder(c.chosen, c.program, problem);
        if (c.found) {
            ASSERT_TRUE(found) << c.what << ": " << problem;
            // Compares the directories themselves and not their spelling, so a path that goes
            // through bin/.. or through the link still matches.
            EXPECT_TRUE(fs::equivalent(*found, *c.found)) << c.what << ": " << *found;
            EXPECT_EQ(problem, "") << c.what;
        } else {
            EXPECT_FALSE(found) << c.what;
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
            EXPECT_EQ(problem.find('\n'), std::string::npos) << c.what;
        }
    }
}

// The test programs find the shipped assets through the build's link beside them, as the game
// does: nothing names the source folder.
TEST(AssetFolder, TheTestProgramsFindTheShippedAssetsBesideThem) {
    const std::optional<fs::path> found = FindAssetFolder(ProgramFolder());
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::equivalent(*found, fs::path(SCRAPFUR_SOURCE_DIR) / "assets"));
    EXPECT_TRUE(fs::equivalent(AssetCatalog::DefaultRoot(), *found));
}
