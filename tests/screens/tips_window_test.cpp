/*
 * Tests the battle's notice window: the feed of kills, the streak banner with its voice, and the
 * tip at the end of a game. The fixture starts a battle in a given mode with a player, an ally and
 * an enemy, and hands back the window. Feed entries and their pictures arrive some frames after
 * the call, so the tests step before looking. They then let the time run out to see that entries
 * leave, sprites are given back and the banner hides itself.
 */
#include "battle_windows_scene.h"
#include "drawn_head.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/windows/obj_kill_tips.h"
#include "screens/battle/windows/tips_window.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;

namespace {

class TipsWindowTest : public BattleWindowsScene::Scene {
protected:
    // Starts a new battle and replaces the three fighter pointers, so those from an earlier call
    // must not be kept. The result may be null, which the tests assert on.
    TipsWindow* Tips(GameModelType mode) {
        Start(mode);
        // Avatars of other animals than the fighters: the feed must show the animals that fight.
        player = AddFighter("小熊", true, TeamType::Blue, 0, 3);
        ally = AddFighter("阿狸", false, TeamType::Blue, 5, 8);
        enemy = AddFighter("大灰狼", false, TeamType::Red, 9, 14);
        return Part<TipsWindow>("UI/PlayUI/TipsWindow");
    }

    /// The feed's entries on screen, top first, as "killer>victim".
    std::vector<std::string> Feed(const TipsWindow* tips) const {
        std::vector<std::string> out;
        for (Engine::Transform* child : tips->killTipsRoot->children()) {
            // Children that carry no entry, or that are already destroyed but still listed under
            // the root, are left out.
            auto* entry = child->gameObject()->GetComponent<ObjKillTips>();
            if (entry && child->gameObject()->IsAlive())
                out.push_back(entry->txtKillName->text() + ">" + entry->txtKilledName->text());
        }
        return out;
    }
    static ObjKillTips* Entry(const TipsWindow* tips, int index) {
        return tips->killTipsRoot->GetChild(index)->gameObject()->GetComponent<ObjKillTips>();
    }
    // A missing image or one without a sprite gives an empty key, so a picture that never arrived
    // fails the comparison instead of crashing.
    static std::string PictureOf(const Engine::Ref<Engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->key() : "";
    }

    Role* player = nullptr;
    Role* ally = nullptr;
    Role* enemy = nullptr;
};

} // namespace

// Two kills come at the start and one a second later. At about two seconds the first pair goes
// together while the third stays, and a second later it goes too, so an entry's time counts from
// its own arrival and not from the last kill.
TEST_F(TipsWindowTest, KillsQueueUpInOrderAndEachLeavesTwoSecondsAfterItCame) {
    TipsWindow* tips = Tips(GameModelType::Team);
    ASSERT_NE(tips, nullptr);
    tips->Notification(player, enemy);
    tips->Notification(enemy, ally);
    Step(2);
    EXPECT_EQ(Feed(tips), (std::vector<std::string>{"小熊>大灰狼", "大灰狼>阿狸"}));
    StepSeconds(1.0);
    tips->Notification(ally, enemy);
    Step(2);
    EXPECT_EQ(Feed(tips), (std::vector<std::string>{"小熊>大灰狼", "大灰狼>阿狸", "阿狸>大灰狼"}));
    // The stack lays them out top down.
    EXPECT_GT(tips->killTipsRoot->GetChild(0)->position().y, tips->killTipsRoot->GetChild(1)->position().y);

    StepSeconds(1.0); // the first two have had their two seconds
    EXPECT_EQ(Feed(tips), (std::vector<std::string>{"阿狸>大灰狼"}));
    StepSeconds(1.0);
    EXPECT_TRUE(Feed(tips).empty());
    EXPECT_EQ(tips->killTipsRoot->childCount(), 0);
}

// The ally is the telling one: it is on the player's team in both modes, yet must be red in Single
// and blue in Team. After the entries leave, the sprites they used must no longer be counted as in
// use.
TEST_F(TipsWindowTest, EntriesWearTheirSidesColoursAndGiveTheirPicturesBack) {
    struct Case {
        GameModelType mode;
        const char* killerSide; // of the player killing the enemy
        const char* victimSide;
    };
    // Free-for-all: the player blue and everyone else red, whatever the teams say.
    const Case cases[] = {{GameModelType::Single, "Blue", "Red"}, {GameModelType::Team, "Blue", "Red"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.mode)));
        Engine::LogCapture log;
        TipsWindow* tips = Tips(c.mode);
        ASSERT_NE(tips, nullptr);
        tips->Notification(player, ally);
        tips->Notification(enemy, ally);
        Step(3); // the entries, then their pictures
        ObjKillTips* mine = Entry(tips, 0);
        ObjKillTips* theirs = Entry(tips, 1);
        EXPECT_EQ(PictureOf(mine->imgKillBg), std::string("UI/img_") + c.killerSide);
        EXPECT_EQ(PictureOf(mine->imgKill), std::string("UI/border_") + c.killerSide);
        const std::string allySide = c.mode == GameModelType::Single ? "Red" : "Blue";
        EXPECT_EQ(PictureOf(mine->imgKilledBg), "UI/img_" + allySide);
        EXPECT_EQ(PictureOf(mine->imgKilled), "UI/border_" + allySide);
        EXPECT_EQ(PictureOf(mine->imgKillIcon), DrawnHead(*player));
        EXPECT_EQ(PictureOf(mine->imgKilledIcon), DrawnHead(*ally));
        EXPECT_EQ(PictureOf(theirs->imgKillIcon), DrawnHead(*enemy));
        // Here the enemy is the killer, so its plate wears the side the table lists for it as a
        // victim: the colour follows the fighter, not the role in the kill.
        EXPECT_EQ(PictureOf(theirs->imgKillBg), std::string("UI/img_") + c.victimSide);

        // Holding the sprites keeps the pointers valid after the entries are gone. The catalog's
        // count is separate from these shared pointers, which is why it can be 0 while they are
        // still held.
        std::shared_ptr<Engine::Sprite> head = mine->imgKillIcon->sprite();
        std::shared_ptr<Engine::Sprite> plate = theirs->imgKillBg->sprite();
        StepSeconds(2.1);
        EXPECT_EQ(catalog().ReferenceCount(head.get()), 0);
        EXPECT_EQ(catalog().ReferenceCount(plate.get()), 0);
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Warning, ""), 0);
        // Takes the battle down before the next mode starts its own.
        scene.reset();
    }
}

// The enemy is destroyed in the gap between the call and the entry's arrival. The entry still
// appears but stays blank, even the name of the killer who is alive, and it leaves on the usual
// timer.
TEST_F(TipsWindowTest, AFighterGoneBeforeItsEntryArrivesLeavesAnEmptyEntryThatStillGoes) {
    TipsWindow* tips = Tips(GameModelType::Team);
    ASSERT_NE(tips, nullptr);
    tips->Notification(player, enemy);
    GameObject::Destroy(enemy->gameObject());
    Step(3);
    ASSERT_EQ(tips->killTipsRoot->childCount(), 1);
    EXPECT_EQ(Entry(tips, 0)->txtKillName->text(), "");
    StepSeconds(2.1);
    EXPECT_EQ(tips->killTipsRoot->childCount(), 0);
}

// Runs the cases on one window in turn, so it also checks that a banner can be played again after
// it has hidden. The skin is picked by the name of the broadcast type, while voice and words
// follow the table.
TEST_F(TipsWindowTest, AStreakPlaysItsSkinOnceWithItsVoiceAndWords) {
    struct Case {
        VoiceBroadcastType type;
        const char* voice;
        const char* words;
    };
    const Case cases[] = {
        {VoiceBroadcastType::Kill, "Kill/sfx_kill1", "击杀！"},
        {VoiceBroadcastType::TripleKill, "Kill/sfx_kill3", "三杀！"},
        {VoiceBroadcastType::PentaKill, "Kill/sfx_kill5", "五杀！"},
        // Past five the banner says so, the voice stays the fifth.
        {VoiceBroadcastType::Legendary, "Kill/sfx_kill5", "超神！"},
        {VoiceBroadcastType::Revenge, "Sfx/sfx_revenge", "复仇！"},
    };
    TipsWindow* tips = Tips(GameModelType::Team);
    ASSERT_NE(tips, nullptr);
    Engine::SkeletonAnimation* banner = tips->killTips.get();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->skeletonData(), nullptr);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // Cleared per case, so the comparison below demands exactly one voice and allows none left
        // over from the case before.
        heard.clear();
        tips->VoiceBroadcast(c.type);
        Step(2);
        EXPECT_TRUE(banner->gameObject()->activeSelf());
        EXPECT_EQ(banner->skin(), NameOf(c.type));
        EXPECT_EQ(banner->CurrentAnimation(0), TipsWindow::kBannerAnimation);
        EXPECT_EQ(tips->txtKillTips->text(), c.words);
        EXPECT_EQ(heard, (std::vector<std::string>{c.voice}));
        StepSeconds(1.6); // one pass of the banner
        EXPECT_FALSE(banner->gameObject()->activeSelf());
        EXPECT_FALSE(tips->txtKillTips->gameObject()->activeSelf());
        // A second pass worth of time, to show that the banner does not loop or come back.
        StepSeconds(1.6);
        EXPECT_FALSE(banner->gameObject()->activeSelf());
    }
    // None announces nothing.
    heard.clear();
    tips->VoiceBroadcast(VoiceBroadcastType::None);
    Step(2);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(heard.empty());
}

// The tip starts at scale 0 as soon as it is shown, before a frame has passed, so it never flashes
// at full size. It then grows past 1 and settles there within 20 frames.
TEST_F(TipsWindowTest, TheGameOverTipGrowsInWithAnOvershoot) {
    TipsWindow* tips = Tips(GameModelType::Team);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->gameOverTip->activeSelf());
    tips->ShowGameOverTip();
    EXPECT_TRUE(tips->gameOverTip->activeSelf());
    EXPECT_FLOAT_EQ(tips->gameOverTip->transform()->localScale().x, 0);
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        // Sampled on each frame, since the overshoot is over by the time the loop ends.
        widest = std::max(widest, tips->gameOverTip->transform()->localScale().x);
    }
    EXPECT_GT(widest, 1.02f);
    EXPECT_FLOAT_EQ(tips->gameOverTip->transform()->localScale().x, 1);
}
