#include "content/art_hint.h"
#include "content_world.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/asset/sprite.h"
#include "engine/render/skeleton_renderer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every picture the battle templates name, read from their art hints and the skeletons they
// draw, the way the drawing does.
TEST(BattleArtTest, EveryPictureTheBattleTemplatesNameExists) {
    Testing::ContentWorld content;
    std::set<std::string> keys;
    for (const auto& [key, name] : Testing::BattleKeys()) {
        Engine::GameObject* made = content.Make(key + ".prefab");
        ASSERT_NE(made, nullptr) << key;
        for (const auto* hint : made->GetComponentsInChildren<Scrapfur::Content::ArtHint>(true)) keys.insert(hint->spriteKey);
        for (const auto* drawn : made->GetComponentsInChildren<Engine::SkeletonRenderer>(true)) {
            const auto* look = drawn->GetComponent<Engine::SkeletonAnimation>();
            ASSERT_TRUE(look && look->skeletonData()) << key;
            for (const auto& skin : look->skeletonData()->skins) {
                for (const auto& attachment : skin.attachments) keys.insert(attachment.picture);
            }
        }
    }
    // The arenas' kinds, the eight items, the fighters' parts and guns: far more than a handful.
    EXPECT_GT(keys.size(), 150u);
    for (const auto& key : keys) {
        Engine::LogCapture log;
        EXPECT_NE(content.catalog().LoadNow<Engine::Sprite>(key), nullptr) << key;
        EXPECT_EQ(Testing::Errors(log), std::vector<std::string>{}) << key;
    }
}

} // namespace
