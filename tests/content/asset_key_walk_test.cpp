// Walks every asset key the tables, the templates and the code can ask for and names each one
// that does not resolve, or that logs an error while it loads.

#include "content_world.h"

#include "content/art_hint.h"
#include "data/tables/constants.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/asset/scene_load.h"
#include "engine/asset/sprite.h"
#include "engine/object/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_graphic.h"
#include "framework/core/korvo.h"
#include "framework/pool/pool_enum.h"
#include "screens/battle/results/obj_score.h"
#include "screens/screens.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::AssetKind;
using Engine::GameObject;

// The checks that go to disk directly start here: the sound containers, the arena folder scan and
// the panel folder scan. Key lookups go through the catalogue instead.
const fs::path kAssets = Engine::AssetCatalog::DefaultRoot();

// Gives the IDs in row order and keeps duplicates, so the sizes WalkTables expects count rows, not
// distinct IDs.
std::vector<int> TableIds(const std::string& name) {
    std::vector<int> ids;
    for (const auto& row : Testing::ReadTable(name)) ids.push_back(row.at("ID").get<int>());
    return ids;
}

/// Every template the battle builds, with the name its root carries.
std::vector<std::pair<std::string, std::string>> BattleTemplates() {
    // Pairs of template key and expected root name. Build compares the second with the instance it
    // makes, so a renamed root shows up as a fault.
    std::vector<std::pair<std::string, std::string>> keys;
    // An arena's root carries the bare arena name, so Map1 gives the pair "Map/Map1" and "Map1",
    // while a fighter's root keeps its "Role_" prefix.
    for (const std::string& arena : Testing::ArenaNames()) keys.emplace_back("Map/" + arena, arena);
    for (const std::string& res : Testing::FighterSuffixes()) keys.emplace_back("Role/Role_" + res, "Role_" + res);
    for (const char* key : {"Role/Role_SmallZombie", "Role/Role_BigZombie", "Game/Obj_Grenade", "Game/Obj_Bullet_Blue",
                            "Game/Obj_Bullet_Red", "Game/Obj_BulletHit", "Game/Obj_BulletShell", "Game/Obj_Sound3D",
                            "Game/Obj_JumpItem", "Game/Obj_C4Bomb", "Game/Obj_RPGAmmo", "Effect/Eft_ExplosionRoundFire",
                            "Game/Obj_Item", "Game/Obj_FlagRed", "Game/Obj_FlagBlue"}) {
        std::string k(key);
        // The root name is what follows the last slash: in "Game/Obj_Grenade" the slash is at
        // index 4, so substr(5) yields "Obj_Grenade".
        keys.emplace_back(k, k.substr(k.rfind('/') + 1));
    }
    return keys;
}

/// The effects the UI manager shows over the panels, with the name each root carries.
std::vector<std::pair<std::string, std::string>> UIEffectTemplates() {
    return {{"Effect/Eft_Coin", "Eft_Coin"},
            {"Effect/Eft_Diamond", "Eft_Diamond"},
            {"Effect/CoinEffect", "CoinEffect"},
            {"Effect/DiamondEffect", "DiamondEffect"},
            {"UI/UIItem/Obj_ClickEffect", "Obj_ClickEffect"}};
}

/// Every sound and music key the game plays; checked against the sources below, so a sound
/// the code starts playing cannot be missed here.
std::vector<std::string> SoundKeys() {
    // These keys come from no table or number range, so a new one has to be added by hand, and the
    // total of 61 expected by the test rises with it.
    std::vector<std::string> keys{"BGM/bgmMenu", "BGM/bgmGame", "BGM/bgmZombie", "Sfx/sfx_win", "Sfx/sfx_lose",
                                  // The rocket launcher has no table row.
                                  "GunShot/sfx_gunShot0"};
    // The ID is appended without padding, unlike the gun icons in WalkTables, which pass theirs
    // through TwoDigits.
    for (int id : TableIds("WeaponTable")) keys.push_back("GunShot/sfx_gunShot" + std::to_string(id));
    for (int n = 1; n <= 5; ++n) keys.push_back("Kill/sfx_kill" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) keys.push_back("Command/sfx_command" + std::to_string(n));
    for (const char* name : {"sfx_boxBroken",   "sfx_btn",          "sfx_bulletDown", "sfx_buy",
                             "sfx_c4CountDown", "sfx_dead1",        "sfx_dead2",      "sfx_draw",
                             "sfx_eatItem",     "sfx_flyCoin",      "sfx_gameStart",  "sfx_gameStartCountDown",
                             "sfx_getAward",    "sfx_grenadeBomb",  "sfx_jump",       "sfx_reload",
                             "sfx_revenge",     "sfx_throwGrenade", "sfx_warning",    "sfx_zombie1",
                             "sfx_zombie2",     "sfx_zombie3"}) {
        keys.push_back(std::string("Sfx/") + name);
    }
    return keys;
}

/// Keys whose screens do not exist yet. What is there must load cleanly; what is missing is not
/// a fault until its group moves into the walk.
struct PendingKey {
    // Chooses how the catalogue loads the key. Only a Template is also built and searched for
    // pictures; other kinds are done after the load.
    AssetKind kind;
    // For a Template the part after the last slash doubles as the expected name of its root.
    std::string key;
};

// A key belongs here only while its asset may be absent. Once a layout for TipGiftUI lies under
// UI/, the folder scan in WalkPanels faults it until PanelLayouts lists it too.
std::vector<PendingKey> PendingKeys() {
    std::vector<PendingKey> keys;
    // Adds the "UI/" folder itself, so callers pass bare names: "TipGiftUI" becomes the key
    // "UI/TipGiftUI".
    const auto panels = [&keys](std::initializer_list<const char*> names) {
        for (const char* name : names) keys.push_back({AssetKind::Template, std::string("UI/") + name});
    };
    // Progression screens, the wallet and the player card with their large coin and diamond.
    panels({"TipGiftUI"});
    for (const char* icon : {"icon_coin", "icon_diamond", "icon_coin_small", "icon_diamond_small"}) {
        keys.push_back({AssetKind::Sprite, std::string("EffectArt/") + icon});
    }
    return keys;
}

// Unknown covers a file that cannot be opened, one too short to judge and one of another format;
// callers treat the three alike.
enum class Container { Unknown, Wave, Ogg };

// Judges a sound by its first 12 bytes, not by its extension. Twelve is what the WAVE test needs:
// "RIFF" at 0 to 3, a four-byte size at 4 to 7, "WAVE" at 8 to 11.
Container ReadContainer(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 12> head{};
    // A short read sets the stream's fail state, so a file under 12 bytes is Unknown even if it
    // begins with "OggS". A file that did not open fails here as well.
    if (!in.read(head.data(), head.size())) return Container::Unknown;
    const std::string_view bytes(head.data(), head.size());
    // "RIFF" alone is not enough, because other formats such as AVI share it; the form name at
    // offset 8 tells them apart.
    if (bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE") return Container::Wave;
    if (bytes.substr(0, 4) == "OggS") return Container::Ogg;
    return Container::Unknown;
}

// Climbs the parents and puts each name in front, root included: FireDeath under BombPos under
// Map1 gives "Map1/BombPos/FireDeath". The object must not be null.
std::string PathOf(const GameObject* go) {
    std::string path = go->name();
    for (const Engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

/// Resolves keys on a world with the game's content and keeps one line per fault.
class Walk {
public:
    // The panel layouts name the screens' classes; the run registers them before any panel loads.
    Walk() { Scrapfur::RegisterScreens(content.world.world()); }

    /// Loads `key` as `kind`; missing, or an error line while loading, is a fault.
    std::shared_ptr<Engine::Asset> Need(AssetKind kind, const std::string& key, const std::string& from) {
        // The capture has to exist before the load starts, or errors logged while loading would
        // not be in it when Check reads it.
        Engine::LogCapture log;
        std::shared_ptr<Engine::Asset> asset = catalog().LoadNow(kind, key);
        Check(asset != nullptr, log, key, from);
        // Null when the key is missing. The fault is already recorded by then, so callers may
        // ignore the result.
        return asset;
    }

    /// A fresh instance of a template, then every picture, state machine and skeleton its
    /// tree names.
    GameObject* Build(const std::string& key, const std::string& rootName, const std::string& from) {
        // Covers only the load and the instantiation. The lookups further down go through Need,
        // which opens a capture of its own, so their errors are reported under their own keys.
        Engine::LogCapture log;
        auto made = catalog().LoadNow<Engine::Template>(key + ".prefab");
        GameObject* root = made ? made->Instantiate() : nullptr;
        // A template that does not load and one that loads but yields no instance both end here as
        // "missing". Callers must be ready for null.
        if (!Check(root != nullptr, log, key, from)) return nullptr;
        // A wrong root name is recorded but does not stop the walk, so the pictures in the tree
        // are still checked.
        if (root->name() != rootName)
            Fault(key + " (" + from + "): root is named " + root->name() + ", wants " + rootName);
        for (const auto* hint : root->GetComponentsInChildren<Scrapfur::Content::ArtHint>(true)) {
            Need(AssetKind::Sprite, hint->spriteKey, key + " art hint on " + PathOf(hint->gameObject()));
            // Inserted whether or not the lookup succeeded: the set measures how much the walk
            // saw, while the fault list records what failed.
            pictureKeys.insert(hint->spriteKey);
        }
        for (const auto* particles : root->GetComponentsInChildren<Engine::ParticleGraphic>(true)) {
            // An emitter without a picture is accepted. An art hint gets no such exemption above,
            // so an empty key there is looked up like any other.
            if (particles->pictureKey.empty()) continue;
            Need(AssetKind::Sprite, particles->pictureKey, key + " particles on " + PathOf(particles->gameObject()));
            pictureKeys.insert(particles->pictureKey);
        }
        // Only the presence of a state machine is tested here; which parameters it must have is
        // not this walk's concern.
        for (const auto* animator : root->GetComponentsInChildren<Engine::Animator>(true)) {
            if (!animator->controller())
                Fault(key + ": the animator on " + PathOf(animator->gameObject()) + " has no state machine");
        }
        for (const auto* skeleton : root->GetComponentsInChildren<Engine::SkeletonAnimation>(true)) {
            const std::string on = key + " skeleton on " + PathOf(skeleton->gameObject());
            // The loops below dereference the data, so a skeleton without any is recorded and
            // skipped.
            if (!skeleton->skeletonData()) {
                Fault(on + ": no skeleton data");
                continue;
            }
            // Goes through all skins, not just the one being shown, so a missing picture is found
            // even if the skin using it is not selected in the template.
            for (const auto& skin : skeleton->skeletonData()->skins) {
                for (const auto& attachment : skin.attachments) {
                    Need(AssetKind::Sprite, attachment.picture, on);
                    pictureKeys.insert(attachment.picture);
                }
            }
        }
        // The instance is still alive in the world. The caller destroys it, and has to do so
        // before frames are stepped if its components are not meant to run.
        return root;
    }

    /// A skeleton file, read and parsed.
    void NeedSkeleton(const std::string& key, const std::string& from) {
        // Parses the file through SkeletonData instead of Need, and the caller supplies the
        // ".skel" ending. The parsed data is dropped: attachment pictures are looked up only in
        // Build.
        Engine::LogCapture log;
        Check(Engine::SkeletonData::Load(catalog(), key) != nullptr, log, key, from);
    }

    /// A sound through the catalogue, behind the ".mp3" the services ask for, served by exactly
    /// one WAV or Ogg file.
    void NeedSound(const std::string& key, const std::string& from) {
        // The catalogue is asked for the name the services use, although the files examined below
        // end in .wav or .ogg.
        Need(AssetKind::Audio, key + ".mp3", from);
        const fs::path wav = kAssets / (key + ".wav");
        const fs::path ogg = kAssets / (key + ".ogg");
        // The checks that follow speak only about files that exist. A sound with neither file is
        // left to the lookup above to report.
        const bool hasWav = fs::is_regular_file(wav);
        const bool hasOgg = fs::is_regular_file(ogg);
        if (hasWav && hasOgg) Fault(key + " (" + from + "): both a .wav and an .ogg");
        // A renamed file keeps its old bytes, so the header is compared with what the extension
        // promises.
        if (hasWav && ReadContainer(wav) != Container::Wave) Fault(key + ".wav (" + from + "): not a WAVE file");
        if (hasOgg && ReadContainer(ogg) != Container::Ogg) Fault(key + ".ogg (" + from + "): not an Ogg file");
    }

    // The load is asynchronous and progresses with the world, so up to 10 frames are stepped while
    // it is pending. One still unfinished after the tenth is reported as missing, and errors
    // logged by anything else running in those frames count against the scene too.
    void NeedScene(const std::string& name, const std::string& from) {
        Engine::LogCapture log;
        auto load = catalog().LoadSceneAsync(name, false);
        for (int i = 0; i < 10 && !load->isDone(); ++i) content.world.Step();
        Check(load->isDone() && load->succeeded(), log, "scene " + name, from);
    }

    // Collects instead of failing at once, so a single run lists all the broken keys it finds
    // rather than stopping at the first.
    void Fault(std::string line) { faults.push_back(std::move(line)); }

    Engine::AssetCatalog& catalog() { return content.catalog(); }

    // As a member it is constructed before the constructor's body, which needs its world to
    // register the screens.
    Testing::ContentWorld content;
    // Kept in the order found. The tests compare it with an empty list, so a failure prints the
    // lines themselves.
    std::vector<std::string> faults;
    // Distinct picture keys gathered by Build and WalkPanels. The main test expects more than 150,
    // which guards against a walk that passes because it looked at nothing.
    std::set<std::string> pictureKeys;

private:
    // A missing asset gives one line and its log is not repeated. A found one gives a line per
    // logged error and still returns true, so Build goes on to examine the tree.
    bool Check(bool found, const Engine::LogCapture& log, const std::string& key, const std::string& from) {
        if (!found) {
            Fault(key + " (" + from + "): missing");
            return false;
        }
        for (const std::string& error : Testing::Errors(log)) Fault(key + " (" + from + "): " + error);
        return true;
    }
};

// The three sizes guard the loops below, which would pass without a lookup if a table came back
// empty. Adding a fighter, weapon or rank means raising its number here. They are EXPECTs, so the
// walk continues after a mismatch.
void WalkTables(Walk& walk) {
    EXPECT_EQ(Testing::FighterSuffixes().size(), 24u);
    EXPECT_EQ(TableIds("WeaponTable").size(), 16u);
    EXPECT_EQ(TableIds("MilitaryRankTable").size(), 15u);
    for (const char* table : {"RoleTable", "WeaponTable", "TalentTable", "MilitaryRankTable", "NickTable"}) {
        // Loads the table as the game's text asset, apart from the ReadTable helper that supplies
        // the IDs.
        walk.Need(AssetKind::Text, std::string("Config/") + table, "the tables");
    }
    for (const std::string& res : Testing::FighterSuffixes()) {
        const std::string from = "RoleTable Res " + res;
        walk.Need(AssetKind::Sprite, std::string(Scrapfur::Constants::Sprite_RoleIcon) + res, from);
        walk.Need(AssetKind::Sprite, std::string(Scrapfur::Constants::Sprite_RoleHeadIcon) + res, from);
        walk.NeedSkeleton("Skeleton/Role_" + res + ".skel", from);
        const std::string portrait = std::string(Scrapfur::Constants::Path_RoleSkeleton) + res;
        // The portrait is built, not just loaded, so the pictures of its skeleton are checked as
        // well. It is destroyed at once because nothing later needs it.
        if (GameObject* root = walk.Build(portrait, "RoleSpine_" + res, from)) GameObject::Destroy(root);
    }
    const std::string gun(Scrapfur::Constants::Sprite_GunIcon);
    // The loop below takes its numbers from the weapon table, so the launcher's icon has to be
    // named separately.
    walk.Need(AssetKind::Sprite, gun + "00", "the rocket launcher");
    for (int id : TableIds("WeaponTable")) {
        const std::string from = "WeaponTable ID " + std::to_string(id);
        walk.Need(AssetKind::Sprite, gun + Testing::TwoDigits(id), from);
        // A weapon has two pictures, the plain one and one ending in "_1". They are looked up
        // apart, so either can be reported alone.
        walk.Need(AssetKind::Sprite, gun + Testing::TwoDigits(id) + "_1", from);
    }
    // The shop's fighter items stand on a back of their quality's colour.
    for (int quality = 0; quality < 3; ++quality)
        walk.Need(AssetKind::Sprite, "UIArt/shop_quality_" + std::to_string(quality), "the shop's fighter items");
    for (int id : TableIds("MilitaryRankTable")) {
        // Rank IDs are appended unpadded: ID 7 ends the key in "7", not "07".
        walk.Need(AssetKind::Sprite, std::string(Scrapfur::Constants::Sprite_RankIcon) + std::to_string(id),
                  "MilitaryRankTable ID " + std::to_string(id));
    }
    // 0 is the player's head, 1 to 59 the bots'.
    for (int n = 0; n < 60; ++n) {
        walk.Need(AssetKind::Sprite, std::string(Scrapfur::Constants::Sprite_UserIcon) + std::to_string(n),
                  "head pictures");
    }
    for (const char* row : {Scrapfur::ObjScore::kBgPlayer, Scrapfur::ObjScore::kBgOthers, Scrapfur::ObjScore::kBgBlue,
                            Scrapfur::ObjScore::kBgRed}) {
        // The keys come from the scoreboard's own constants, so a changed constant is walked
        // without touching this list.
        walk.Need(AssetKind::Sprite, row, "the scoreboard's rows");
    }
    for (const char* zombie : {"SmallZombie", "BigZombie"}) {
        // The zombies are not in the list of fighter suffixes, so their skeleton files are named
        // here. Their templates are built in WalkTemplates.
        walk.NeedSkeleton(std::string("Skeleton/Role_") + zombie + ".skel", "zombies");
    }
    // The kill feed's plate and frame of each side colour a fighter can have.
    for (const char* side : {"Blue", "Red", "None"}) {
        // Three sides with two pictures give six keys. They share the "UI/" prefix with the
        // panels, but the scan in WalkPanels looks only at files ending in ".prefab.json".
        walk.Need(AssetKind::Sprite, std::string("UI/img_") + side, "the kill feed");
        walk.Need(AssetKind::Sprite, std::string("UI/border_") + side, "the kill feed");
    }
    for (const char* banner : {"UI_KillStreak", "UI_ItemTip", "UI_MatchCut"}) {
        walk.NeedSkeleton(std::string("Skeleton/") + banner + ".skel", "the window overlay's banners");
    }
}

void WalkTemplates(Walk& walk) {
    // Keeps the roots alive for the arena check further down, with null for a template that
    // failed. Keys must be distinct: a second entry would replace the pointer and leave the first
    // root undestroyed.
    std::map<std::string, GameObject*> built;
    for (const auto& [key, name] : BattleTemplates()) built[key] = walk.Build(key, name, "battle templates");
    for (const auto& [key, name] : UIEffectTemplates()) built[key] = walk.Build(key, name, "the UI manager's effects");
    for (const auto& entry : fs::directory_iterator(kAssets / "Map")) {
        // Two stems remove the double extension: "Map1.prefab.json" becomes "Map1.prefab", then
        // "Map1", which gives "Map/Map1".
        const std::string key = "Map/" + entry.path().stem().stem().string();
        // Asks whether the arena was listed, not whether it was built. A listed arena that failed
        // is in the map as null and was already reported by Build.
        if (!built.contains(key))
            walk.Fault(entry.path().filename().string() + ": an arena document the walk does not build");
    }
    // The bomb mode picks arenas 1 to AllMapCount − 1 and plays its blast at the site's child.
    for (int n = 1; n < Scrapfur::Constants::AllMapCount; ++n) {
        const std::string key = "Map/Map" + std::to_string(n);
        // The index operator adds a null entry for an arena that was not built. The null test
        // skips it here, and the destroying loop tests for null too.
        if (built[key] && !built[key]->transform()->Find("BombPos/FireDeath")) {
            walk.Fault(key + ": no child BombPos/FireDeath for the bomb mode");
        }
    }
    // Built objects would start running with the frames the later walks step.
    for (const auto& [key, root] : built) {
        if (root) GameObject::Destroy(root);
    }
    // Scenes come last because NeedScene steps the world, and the templates built above must be
    // gone by then.
    walk.NeedScene("Game", "matchmaking");
    walk.NeedScene("Launch", "start-up");
    walk.NeedScene("Home", "the launch and the way back from a match");
}

/// The panels and panel parts whose layouts exist: "UI/<name>" with the root's name.
std::vector<std::pair<std::string, std::string>> PanelLayouts() {
    // The root name is the file name without its folders. "App/Prefab/UIItem/Arrow" lies outside
    // UI/, so the folder scan in WalkPanels does not cover it and only this entry gets it walked.
    return {{"UI/TipsUI", "TipsUI"},
            {"UI/TipBoxUI", "TipBoxUI"},
            {"UI/UIItem/Obj_Broadcast", "Obj_Broadcast"},
            {"UI/HomeUI", "HomeUI"},
            {"UI/LoadingUI", "LoadingUI"},
            {"UI/DemoVideoUI", "DemoVideoUI"},
            {"UI/DemoIntersUI", "DemoIntersUI"},
            {"UI/DemoBannerUI", "DemoBannerUI"},
            {"UI/DouyinRecordUI", "DouyinRecordUI"},
            {"UI/DouyinSidebarUI", "DouyinSidebarUI"},
            {"UI/CountDownUI", "CountDownUI"},
            {"UI/UIItem/Obj_KillTips", "Obj_KillTips"},
            {"UI/PlayUI/ScoreWindow", "ScoreWindow"},
            {"UI/PlayUI/TipsWindow", "TipsWindow"},
            {"UI/PlayUI/CountDownWindow", "CountDownWindow"},
            {"UI/PlayUI/ZombieModeWindow", "ZombieModeWindow"},
            {"UI/PlayUI/ReturnWindow", "ReturnWindow"},
            {"UI/IntensifyUI", "IntensifyUI"},
            {"UI/RankUI", "RankUI"},
            {"UI/CoinAndDiamondUI", "CoinAndDiamondUI"},
            {"UI/DrawUI", "DrawUI"},
            {"UI/SevenSignInUI", "SevenSignInUI"},
            {"UI/ActivityUI", "ActivityUI"},
            {"UI/SettingUI", "SettingUI"},
            {"UI/ControlSettingUI", "ControlSettingUI"},
            {"UI/UIItem/Obj_PlayerInfo", "Obj_PlayerInfo"},
            {"UI/AthleticsUI", "AthleticsUI"},
            {"UI/LeisureUI", "LeisureUI"},
            {"UI/MatchUI", "MatchUI"},
            {"App/Prefab/UIItem/Arrow", "Arrow"},
            {"UI/PlayUI", "PlayUI"},
            {"UI/UIItem/Obj_HpItem_Role", "Obj_HpItem_Role"},
            {"UI/UIItem/Obj_HpItem_Zombie", "Obj_HpItem_Zombie"},
            {"UI/GameOverUI", "GameOverUI"},
            {"UI/ScoreUI", "ScoreUI"},
            {"UI/SummarizeUI", "SummarizeUI"},
            {"UI/UIItem/Obj_Score", "Obj_Score"},
            {"UI/ShopUI", "ShopUI"},
            {"UI/UIItem/Obj_ShopWeapon", "Obj_ShopWeapon"},
            {"UI/UIItem/Obj_ShopRole", "Obj_ShopRole"},
            {"UI/GoldWeaponUI", "GoldWeaponUI"},
            {"UI/LimitedRoleUI", "LimitedRoleUI"},
            {"UI/RecommendRoleUI", "RecommendRoleUI"},
            {"UI/HiddenRoleUI", "HiddenRoleUI"}};
}

// Compares the list and the folder in both directions: a listed layout has to build, and a layout
// found on disk has to be listed.
void WalkPanels(Walk& walk) {
    std::set<std::string> walked;
    for (const auto& [key, name] : PanelLayouts()) {
        // Recorded before the build, so a layout that fails is reported once as missing and not a
        // second time as unlisted.
        walked.insert(key);
        GameObject* root = walk.Build(key, name, "panel layouts");
        if (!root) continue;
        for (const auto* image : root->GetComponentsInChildren<Engine::Image>(true)) {
            // An image may have no sprite, and the lines below dereference it.
            if (!image->sprite()) continue;
            walk.pictureKeys.insert(image->sprite()->key());
            // Slicing stretches the middle and keeps the edges the border marks off. A sprite
            // whose border equals the default one has no edges to keep, so the image would not be
            // drawn as its layout intends.
            if (image->type() == Engine::Image::Type::Sliced && image->sprite()->border() == Engine::SpriteBorder{}) {
                walk.Fault(key + ": " + PathOf(image->gameObject()) + " is sliced, but " + image->sprite()->key() +
                           " records no border");
            }
        }
        GameObject::Destroy(root);
    }
    // Every layout under UI/ is a panel or part the game opens: it joins the list above.
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "UI")) {
        // The path relative to the asset root, with forward slashes on any platform, so it can be
        // compared with the keys in the list.
        const std::string file = entry.path().lexically_relative(kAssets).generic_string();
        if (!file.ends_with(".prefab.json")) continue;
        // Cuts the 12 characters of ".prefab.json": "UI/HomeUI.prefab.json" has 21, and the first
        // 9 are "UI/HomeUI".
        const std::string key = file.substr(0, file.size() - std::string(".prefab.json").size());
        if (!walked.contains(key)) walk.Fault(file + ": a panel layout the walk does not build");
    }
}

void WalkPools(Walk& walk) {
    // One capture spans Init, the three frames and the requests, so an error from any of them
    // becomes a "pools:" line at the end.
    Engine::LogCapture log;
    VantaFramework::Korvo::Pool()->Init();
    walk.content.world.Step(3);
    // The bounds are literals. A pool kind numbered above 13 is not asked for until the upper one
    // is raised.
    for (int kind = 1; kind <= 13; ++kind) {
        const auto type = static_cast<VantaFramework::PoolEnum>(kind);
        bool handedOut = false;
        // The callback has to run before GetObj returns, because the flag is read on the next line
        // and is a local the callback refers to.
        VantaFramework::Korvo::Pool()->GetObj(type, [&](GameObject*) { handedOut = true; });
        if (!handedOut) walk.Fault("pool " + VantaFramework::NameOf(type) + ": hands out nothing");
    }
    for (const std::string& error : Testing::Errors(log)) walk.Fault("pools: " + error);
}

TEST(AssetKeyWalk, EveryKeyTheGameCanAskForResolves) {
    // One Walk serves all the passes, so faults and picture keys add up across them. The pools
    // come after the tables, templates and panels, once the objects those built have been
    // destroyed.
    Walk walk;
    WalkTables(walk);
    WalkTemplates(walk);
    WalkPanels(walk);
    WalkPools(walk);
    const auto sounds = SoundKeys();
    // 6 keys named first, 16 weapons, 5 kills, 12 commands and 22 effects make 61. A new weapon
    // row changes this sum as well as the table size in WalkTables.
    EXPECT_EQ(sounds.size(), 61u);
    for (const std::string& key : sounds) walk.NeedSound(key, "sounds");
    // The arenas' kinds, the eight items, the fighters' parts and guns: far more than a handful.
    EXPECT_GT(walk.pictureKeys.size(), 150u);
    EXPECT_EQ(walk.faults, std::vector<std::string>{});
}

TEST(AssetKeyWalk, PendingKeysThatExistLoadCleanly) {
    Walk walk;
    for (const PendingKey& pending : PendingKeys()) {
        Engine::LogCapture log;
        // An absent key is passed over together with whatever its failed load logged; the capture
        // is read only for keys that resolved.
        if (!walk.catalog().LoadNow(pending.kind, pending.key)) continue;
        for (const std::string& error : Testing::Errors(log)) walk.Fault(pending.key + " (pending): " + error);
        if (pending.kind != AssetKind::Template) continue;
        // Builds the template to check its root name and pictures too: "UI/TipGiftUI" has to have
        // a root named "TipGiftUI".
        if (GameObject* root = walk.Build(pending.key, pending.key.substr(pending.key.rfind('/') + 1), "pending")) {
            GameObject::Destroy(root);
        }
    }
    EXPECT_EQ(walk.faults, std::vector<std::string>{});
}

// Every literal under src/ that starts a sound key must be a key of the walk or the start of one.
TEST(AssetKeyWalk, EverySoundTheCodeNamesIsWalked) {
    const auto sounds = SoundKeys();
    // Group 1 is the text between the quotes. The closing quote must follow letters, digits or
    // underscores, so a literal with a dot in it is not matched. The "re" delimiter is needed
    // because the pattern itself contains a parenthesis followed by a quote.
    static const std::regex literal(R"re("((Sfx|Kill|Command|GunShot|BGM)/[A-Za-z0-9_]*)")re");
    std::set<std::string> named;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SCRAPFUR_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. The text is a named variable because the regex iterators point
        // into it.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
            const std::string key = (*it)[1];
            named.insert(key);
            // A literal may be the start of a key that the code completes with a number:
            // "GunShot/sfx_gunShot" is accepted because "GunShot/sfx_gunShot0" begins with it.
            const bool walked =
                std::any_of(sounds.begin(), sounds.end(), [&](const std::string& s) { return s.starts_with(key); });
            EXPECT_TRUE(walked) << entry.path().lexically_relative(SCRAPFUR_SOURCE_DIR) << " names " << key;
        }
    }
    // The callers in the battle name a dozen sounds or more; fewer means the scan went blind.
    EXPECT_GE(named.size(), 12u);
}

TEST(AssetKeyWalk, TheSoundHeaderCheckRejectsOtherAndTruncatedFiles) {
    struct Case {
        std::string bytes;
        Container expected;
    };
    // The entries with zero bytes pass an explicit length, since a plain literal would end at the
    // first zero. The Ogg case is exactly 12 bytes, the shortest input that can be recognised, and
    // the bare "OggS" shows that 4 are too few.
    const std::vector<Case> cases{
        {std::string("RIFF\x24\0\0\0WAVEfmt ", 16), Container::Wave},
        {std::string("OggS\0\x02\0\0\0\0\0\0", 12), Container::Ogg},
        {std::string("RIFF\x24\0\0\0AVI LIST", 16), Container::Unknown},
        {"ID3\x04 mp3 data..", Container::Unknown},
        {"OggS", Container::Unknown},
        {"", Container::Unknown},
    };
    // The process ID keeps test runs going on at the same time from writing to the same probe
    // file.
    const fs::path path = fs::path(testing::TempDir()) / ("scrapfur_sound_header_probe_" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before ReadContainer opens the file. Truncating stops a short case from keeping the tail
        // of a longer one.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(ReadContainer(path), c.expected) << "bytes: " << c.bytes.size();
    }
    fs::remove(path);
}

} // namespace
