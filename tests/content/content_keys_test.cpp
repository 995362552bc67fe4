#include "content_world.h"

#include "battle/match/game_manager.h"
#include "engine/asset/scene_load.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/camera_impulse.h"
#include "engine/object/transform.h"
#include "framework/core/korvo.h"

#include <gtest/gtest.h>

namespace {

using Testing::ContentWorld;

/// Every template key the battle builds, with the name its root carries.
std::vector<std::pair<std::string, std::string>> BattleKeys() {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const std::string& arena : Testing::ArenaNames()) keys.emplace_back("Map/" + arena, arena);
    for (const std::string& res : Testing::FighterSuffixes()) keys.emplace_back("Role/Role_" + res, "Role_" + res);
    for (const char* key : {"Role/Role_SmallZombie", "Role/Role_BigZombie", "Game/Obj_Grenade", "Game/Obj_Bullet_Blue",
                            "Game/Obj_Bullet_Red", "Game/Obj_BulletHit", "Game/Obj_BulletShell", "Game/Obj_Sound3D",
                            "Game/Obj_JumpItem", "UI/UIItem/Obj_ClickEffect", "Game/Obj_C4Bomb", "Game/Obj_RPGAmmo",
                            "Effect/Eft_ExplosionRoundFire", "Game/Obj_Item", "Game/Obj_FlagRed", "Game/Obj_FlagBlue",
                            "Effect/Eft_Coin", "Effect/Eft_Diamond", "Effect/CoinEffect", "Effect/DiamondEffect"}) {
        std::string k(key);
        keys.emplace_back(k, k.substr(k.rfind('/') + 1));
    }
    return keys;
}

TEST(ContentKeysTest, EveryTemplateKeyTheBattleLoadsBuildsWithoutAnError) {
    Engine::LogCapture log;
    ContentWorld content;
    const auto keys = BattleKeys();
    EXPECT_EQ(keys.size(), 7u + 24u + 20u);
    for (const auto& [key, name] : keys) {
        // The services append ".prefab"; both spellings are one template.
        Engine::GameObject* made = content.Make(key + ".prefab");
        ASSERT_NE(made, nullptr) << key;
        EXPECT_EQ(made->name(), name) << key;
    }
    EXPECT_EQ(Testing::Errors(log), std::vector<std::string>{});
}

TEST(ContentKeysTest, EveryPoolKindHandsOutAnInstanceOfItsTemplate) {
    Engine::LogCapture log;
    ContentWorld content;
    VantaFramework::Korvo::Pool()->Init();
    content.world.Step(3);
    std::vector<std::string> handedOut;
    for (int kind = 1; kind <= 13; ++kind) {
        VantaFramework::Korvo::Pool()->GetObj(static_cast<VantaFramework::PoolEnum>(kind), [&](Engine::GameObject* go) {
            handedOut.push_back(go->name());
        });
    }
    EXPECT_EQ(handedOut.size(), 13u) << testing::PrintToString(handedOut);
    EXPECT_EQ(Testing::Errors(log), std::vector<std::string>{});
}

TEST(ContentKeysTest, TheGameSceneHoldsTheControllerWithItsRootsAndCameraRig) {
    ContentWorld content;
    auto load = content.catalog().LoadSceneAsync("Game", true);
    for (int i = 0; i < 10 && !(load->activation() && load->activation()->isDone()); ++i) content.world.Step();
    ASSERT_TRUE(load->succeeded());
    Scrapfur::GameManager* match = Scrapfur::GameManager::Instance.get();
    ASSERT_NE(match, nullptr);
    ASSERT_NE(match->mapRoot.get(), nullptr);
    ASSERT_NE(match->roleRoot.get(), nullptr);
    EXPECT_NE(match->mapRoot.get(), match->roleRoot.get());
    Engine::CameraFollow* rig = match->camera.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->gameObject()->name(), "Main Camera");
    EXPECT_FLOAT_EQ(rig->orthographicSize, 3.5f);
    EXPECT_NE(rig->GetComponent<Engine::CameraConfiner>(), nullptr);
    EXPECT_NE(rig->GetComponent<Engine::CameraImpulseListener>(), nullptr);
}

} // namespace
