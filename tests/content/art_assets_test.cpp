/*
 * Holds the art files against what the game asks of them. The ArtAssets tests load skeletons
 * through the engine's catalog in a test world and check the names, pictures, sizes and events
 * that other code looks up. The ArtFiles tests need no world: they walk the asset folders, scan
 * the SVG text for features nanosvg draws wrongly, and load each picture with SDL_image. The key
 * lists at the top are shared between the skeleton tests, and the SVG scan has a test of its own.
 */
#include "content_world.h"

#include "battle/core/battle_enums.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/asset/asset_catalog.h"
#include "engine/asset/picture_size.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, as it is joined to the next one at compile time. The
// tests thus read the assets in the source tree.
const fs::path kAssets = SCRAPFUR_SOURCE_DIR "/assets";

std::vector<std::string> FighterSkeletons() {
    std::vector<std::string> keys;
    for (const auto& res : Testing::FighterSuffixes()) keys.push_back("Skeleton/Role_" + res + ".skel");
    return keys;
}

// The order counts: the height test takes index 0 as the small zombie and index 1 as the big one.
const std::vector<std::string> kZombieSkeletons{"Skeleton/Role_SmallZombie.skel", "Skeleton/Role_BigZombie.skel"};
const std::vector<std::string> kBannerSkeletons{"Skeleton/UI_KillStreak.skel", "Skeleton/UI_ItemTip.skel",
                                                "Skeleton/UI_MatchCut.skel", "Skeleton/UI_ClickEffect.skel"};

// A fresh world for each test, with the catalog taken from that world. Load goes through it, so
// skeletons are found by the same keys as in the game.
class ArtAssets : public ::testing::Test {
protected:
    std::shared_ptr<SkeletonData> Load(const std::string& key) { return SkeletonData::Load(catalog(), key); }
    AssetCatalog& catalog() { return AssetCatalog::Of(w.world()); }
    Testing::TestWorld w;
};

} // namespace

TEST_F(ArtAssets, SkeletonsLoadAndShowOnlyPicturesThatExist) {
    std::vector<std::string> keys = FighterSkeletons();
    keys.insert(keys.end(), kZombieSkeletons.begin(), kZombieSkeletons.end());
    keys.insert(keys.end(), kBannerSkeletons.begin(), kBannerSkeletons.end());
    // 24 fighters, two zombies and four banners. A new skeleton has to be added to this number,
    // and a list that came back short cannot pass unnoticed.
    ASSERT_EQ(keys.size(), 30u);
    for (const auto& key : keys) {
        auto data = Load(key);
        ASSERT_NE(data, nullptr) << key;
        // Going through every skin, not just the first, also covers pictures that only a swapped
        // look shows.
        for (const auto& skin : data->skins) {
            for (const auto& a : skin.attachments) {
                // The size tolerance below is one pixel: an attachment 0.64 units wide needs a
                // picture 63 to 65 pixels wide.
                auto sprite = catalog().LoadNow<Sprite>(a.picture);
                ASSERT_NE(sprite, nullptr) << key << " shows " << a.picture;
                // The picture is drawn at its own size: 100 pixels to the unit.
                EXPECT_NEAR(a.size.x * Sprite::kPixelsPerUnit, sprite->size().x, 1.0) << key << " " << a.picture;
                EXPECT_NEAR(a.size.y * Sprite::kPixelsPerUnit, sprite->size().y, 1.0) << key << " " << a.picture;
            }
        }
    }
}

TEST_F(ArtAssets, FightersHaveTheBonesSlotsAnimationsAndEventsTheGameUses) {
    const std::vector<std::string> animations{"idle",  "run",    "jump",  "dizzy", "death",   "aim",
                                              "shoot", "reload", "throw", "plant", "default", "click"};
    const std::vector<std::string> bones{"root",    "body",        "head", "arm",  "gun",
                                         "grenade", "bombInstall", "pack", "dizzy"};
    const std::vector<std::string> slots{"eyes", "eyesDead", "halo", "bomb", "flagBlue", "flagRed", "gun", "dizzy"};
    const auto weapons = Testing::ReadTable("WeaponTable");
    for (const auto& key : FighterSkeletons()) {
        auto data = Load(key);
        ASSERT_NE(data, nullptr) << key;
        for (const auto& name : animations) EXPECT_NE(data->FindAnimation(name), nullptr) << key << " " << name;
        // Bones and slots are found by index, where 0 is a valid answer and a negative one means
        // missing; animations come back as a pointer instead.
        for (const auto& name : bones) EXPECT_GE(data->FindBone(name), 0) << key << " " << name;
        for (const auto& name : slots) EXPECT_GE(data->FindSlot(name), 0) << key << " " << name;
        const auto& events = data->FindAnimation("throw")->events;
        // Exactly one event, so a throw cannot release a second grenade. The name is checked too,
        // as it is what identifies the event.
        ASSERT_EQ(events.size(), 1u) << key;
        EXPECT_EQ(events[0].name, "ThrowGrenade");
        EXPECT_TRUE(data->FindAnimation("default") && data->FindAnimation("click"));

        // Every gun hangs from the gun bone at the table's mount; the gold skin swaps in its look.
        const SkeletonSlot& gun = data->slots[data->FindSlot("gun")];
        // An index into the skins, used below to resolve the same slot and attachment a second
        // time.
        const int gold = data->FindSkin("gold");
        ASSERT_GE(gold, 0) << key;
        for (const auto& row : weapons) {
            // Weapon 10 becomes gun10, whose plain picture is GunIcon/gun10 and whose gold one is
            // GunIcon/gun10_1.
            const std::string name = "gun" + Testing::TwoDigits(row.at("ID").get<int>());
            const int index = gun.FindAttachment(name);
            ASSERT_GE(index, 0) << key << " " << name;
            // Skin 0 holds the plain look. Slot and attachment index are the same in both calls,
            // so only the skin can make the pictures differ.
            const SkeletonAttachment* plain = data->ResolveAttachment(0, data->FindSlot("gun"), index);
            const SkeletonAttachment* golden = data->ResolveAttachment(gold, data->FindSlot("gun"), index);
            EXPECT_EQ(plain->picture, "GunIcon/" + name);
            EXPECT_EQ(golden->picture, "GunIcon/" + name + "_1");
            // The table gives the mount in thousandths of a unit: 250 there is 0.25 here.
            EXPECT_NEAR(plain->offset.position.x, row.at("GunPosX").get<float>() / 1000, 1e-4) << key << " " << name;
            EXPECT_NEAR(plain->offset.position.y, row.at("GunPosY").get<float>() / 1000, 1e-4) << key << " " << name;
        }
    }
}

// Lowest and highest point of the figure in its setup pose (the ground shadow left out), world units.
std::pair<float, float> Height(SkeletonAnimation& skeleton) {
    // Reversed on purpose, so the first corner replaces both. If nothing is drawn they stay
    // reversed and the callers' height checks fail.
    float low = 1e9f, high = -1e9f;
    // Poses the skeleton without moving time on, so that the draw list is up to date.
    skeleton.Advance(0);
    for (const auto& item : skeleton.drawList()) {
        if (skeleton.skeletonData()->slots[item.slot].name == "shadow") continue;
        for (float sx : {-0.5f, 0.5f}) {
            for (float sy : {-0.5f, 0.5f}) {
                // All four corners are taken through the world transform, because on a turned bone
                // any of them can be the lowest or highest. A size of 2 by 1 gives corners at x -1
                // and 1, y -0.5 and 0.5.
                const float y = item.world.Apply({item.size.x * sx, item.size.y * sy}).y;
                low = std::min(low, y);
                high = std::max(high, y);
            }
        }
    }
    return {low, high};
}

TEST_F(ArtAssets, FightersStandOnTheirOriginAtAboutOneUnitAndTheBigZombieTowersOverTheSmall) {
    auto* go = GameObject::Create("skin");
    auto* skeleton = go->AddComponent<SkeletonAnimation>();
    for (const auto& key : FighterSkeletons()) {
        // One component serves all skeletons in turn; each SetSkeletonData replaces the figure
        // measured before.
        skeleton->SetSkeletonData(Load(key));
        const auto [low, high] = Height(*skeleton);
        EXPECT_NEAR(low, 0.0f, 0.05f) << key; // the soles, give or take the canvas margins
        EXPECT_GT(high, 1.0f) << key;
        EXPECT_LT(high, 1.5f) << key;
    }
    skeleton->SetSkeletonData(Load(kZombieSkeletons[0]));
    // The highest point above the origin, not the distance from the lowest one. With a small
    // zombie reaching 1.0, the big one has to pass 1.2.
    const float small = Height(*skeleton).second;
    skeleton->SetSkeletonData(Load(kZombieSkeletons[1]));
    const float big = Height(*skeleton).second;
    EXPECT_GT(small, 0.9f);
    EXPECT_GT(big, small * 1.2f);
}

TEST_F(ArtAssets, ZombiesHaveTheirAnimationsAndTheBiteEvent) {
    for (const auto& key : kZombieSkeletons) {
        auto data = Load(key);
        ASSERT_NE(data, nullptr) << key;
        for (const char* name : {"idle", "walk", "rise", "bite", "fall"}) {
            EXPECT_NE(data->FindAnimation(name), nullptr) << key << " " << name;
        }
        const SkeletonClip* bite = data->FindAnimation("bite");
        ASSERT_NE(bite, nullptr);
        ASSERT_EQ(bite->events.size(), 1u);
        // The bite's damage is tied to this event, so a renamed event would leave a bite that does
        // not hurt.
        EXPECT_EQ(bite->events[0].name, "TriggerAttackDamage");
        EXPECT_LT(bite->duration, 1.0f); // a bite lasts one second in the game; its animation ends within it
        // Matches the two seconds a zombie needs to come out of the floor; a shorter clip would
        // end while it is still moving up.
        EXPECT_NEAR(data->FindAnimation("rise")->duration, 2.0f, 1e-4);
    }
}

// The battle's banners play one skin per value of the enumeration they show, named like it.
TEST_F(ArtAssets, BannersHaveTheAnimationTheyPlayAndASkinForEveryValueTheyShow) {
    // An empty skin list means that only the animation is checked, as for the match cut.
    struct Case {
        const char* key;
        const char* animation;
        std::vector<std::string> skins;
    };
    std::vector<std::string> streaks;
    // Value 0 is left out, and the loop ends at Revenge. A value added after it is not covered
    // until this bound moves; the same goes for the item loop below.
    for (int type = 1; type <= static_cast<int>(Scrapfur::VoiceBroadcastType::Revenge); ++type)
        streaks.emplace_back(Scrapfur::NameOf(static_cast<Scrapfur::VoiceBroadcastType>(type)));
    std::vector<std::string> items;
    for (int type = 1; type <= static_cast<int>(Scrapfur::ItemType::UnlimitedAmmo); ++type)
        items.emplace_back(Scrapfur::NameOf(static_cast<Scrapfur::ItemType>(type)));
    const Case cases[] = {
        {"Skeleton/UI_KillStreak.skel", "Serial_killing", streaks},
        {"Skeleton/UI_ItemTip.skel", "animation", items},
        {"Skeleton/UI_MatchCut.skel", "start", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto data = Load(c.key);
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data->FindAnimation(c.animation), nullptr);
        for (const std::string& skin : c.skins) EXPECT_GE(data->FindSkin(skin), 0) << skin;
    }
}

namespace {

// What nanosvg draws differently or not at all: text, filters, masks, clip paths, CSS, images;
// and gradient geometry in plain numbers, which it reads as pixels instead of fractions.
std::vector<std::string> NanosvgFaults(const std::string& svg) {
    std::vector<std::string> faults;
    // The blank before style= keeps the search from matching the end of a longer attribute such as
    // font-style=. Each entry is reported once per file, however often it occurs.
    for (const char* banned : {"<text", "<filter", "<mask", "<clipPath", "<style", " style=", "<image", "<use"}) {
        if (svg.find(banned) != std::string::npos) faults.push_back(std::string("uses ") + banned);
    }
    // The match ends at the first closing bracket, so it covers the gradient's own attributes but
    // not its stops. Both patterns are static because compiling a regex for each of several
    // hundred files would be slow.
    static const std::regex gradient("<(radial|linear)Gradient[^>]*>");
    // The closing quote must follow the digits directly: cx="0.35" matches, while cx="35%" does
    // not.
    static const std::regex plainNumber(R"re(\b(cx|cy|r|fx|fy|x1|y1|x2|y2)="-?[0-9.]+")re");
    // One fault per gradient, even when several of its attributes are plain numbers.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it) {
        if (std::regex_search(it->str(), plainNumber)) faults.push_back("gradient geometry without %: " + it->str());
    }
    return faults;
}

// Returns an empty string when the file cannot be opened.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(ArtFiles, TheNanosvgLintCatchesWhatItDrawsWrongly) {
    EXPECT_TRUE(
        NanosvgFaults(R"(<svg><radialGradient id="a" cx="35%" cy="30%" r="80%"></radialGradient></svg>)").empty());
    // Only cx lacks its percent sign, which is enough for a fault.
    EXPECT_EQ(NanosvgFaults(R"(<svg><radialGradient id="a" cx="0.35" cy="30%" r="80%"></radialGradient></svg>)").size(),
              1u);
    // Two faults: the text element and the style attribute.
    EXPECT_EQ(NanosvgFaults(R"(<svg><text x="1">Hi</text><g style="fill:red"/></svg>)").size(), 2u);
}

// The window build draws pictures through SDL2_image (nanosvg for SVG): every file must stay
// within what nanosvg draws faithfully, load at its declared size and draw something.
TEST(ArtFiles, EverySvgUnderTheArtFoldersLoadsWithSdlImage) {
    int count = 0;
    for (const char* folder : {"RoleArt", "ZombieArt", "GunIcon", "RoleIcon", "RoleHeadIcon", "UserIcon", "RankIcon",
                               "MapArt", "BattleArt", "BannerArt", "EffectArt", "UIArt", "UI"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".svg") continue;
            ++count;
            // Every fault is recorded without stopping, so one run lists them all.
            for (const auto& fault : NanosvgFaults(ReadText(entry.path())))
                ADD_FAILURE() << entry.path() << ": " << fault;
            SDL_Surface* surface = IMG_Load(entry.path().c_str());
            ASSERT_NE(surface, nullptr) << entry.path() << ": " << IMG_GetError();
            std::string error;
            // The size as the engine reads it from the file, which must agree with what SDL_image
            // makes of the same file.
            const auto declared = ReadPictureSize(entry.path(), error);
            ASSERT_TRUE(declared) << entry.path() << ": " << error;
            EXPECT_EQ(surface->w, declared->width) << entry.path();
            EXPECT_EQ(surface->h, declared->height) << entry.path();
            // This format puts the bytes in the order red, green, blue, alpha on every machine, so
            // alpha is the fourth byte of a pixel.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
            ASSERT_NE(rgba, nullptr);
            int visible = 0;
            const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
            for (int y = 0; y < rgba->h; ++y) {
                // Rows are pitch bytes apart, which can be more than four times the width. Alpha
                // up to 16 of 255 counts as invisible, so a faint haze does not pass for a
                // drawing.
                for (int x = 0; x < rgba->w; ++x) visible += pixels[y * rgba->pitch + x * 4 + 3] > 16;
            }
            EXPECT_GT(visible, 0) << entry.path() << " draws nothing";
            // The conversion made a second surface, so both have to be freed.
            SDL_FreeSurface(rgba);
            SDL_FreeSurface(surface);
        }
    }
    // Guards against folders that have lost their files, where the loop would find nothing wrong.
    EXPECT_GT(count, 400);
}

// A sliced picture stretches what lies between its borders: there must be something there.
TEST(ArtFiles, UIPicturesThatRecordASliceBorderLeaveAMiddleToStretch) {
    int sliced = 0;
    // The screens' pictures, and the row backgrounds beside the panel layouts.
    for (const char* folder : {"UIArt", "UI"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.path().extension() != ".svg") continue;
            const std::string text = ReadText(entry.path());
            const auto border = ParseSvgBorder(text);
            // Pictures without a recorded border are drawn unsliced and have nothing to check
            // here.
            if (!border) continue;
            ++sliced;
            const auto size = ParseSvgSize(text);
            ASSERT_TRUE(size) << entry.path();
            // Strictly less: in a picture 64 wide, borders of 20 and 20 leave 24 to stretch, while
            // 32 and 32 leave nothing and fail.
            EXPECT_LT(border->left + border->right, size->width) << entry.path();
            EXPECT_LT(border->bottom + border->top, size->height) << entry.path();
        }
    }
    EXPECT_GE(sliced, 6); // frames, buttons, the tip pill, the news strip
}
