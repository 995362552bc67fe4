// The window's overlay HUD on a headless world: what its texts, bars and numbers show for what the
// battle reports.
#include "app/overlay/centre_notices.h"
#include "app/overlay/kill_feed.h"
#include "app/overlay/match_cut.h"
#include "app/overlay/overlay_hud.h"
#include "app/overlay/overlay_skeleton.h"
#include "app/overlay/overlay_widgets.h"
#include "app/overlay/player_panel.h"
#include "app/overlay/score_bar.h"
#include "app/overlay/unit_bars.h"
#include "battle/headless/match_session.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/hud/player_controls.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "battle/weapon/gun.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data.h"
#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "support/content_run.h"
#include "support/fighter_scene.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

using namespace Scrapfur;
using Engine::GameObject;
using Engine::Vector2;

namespace {

/// A match scene whose HUD is the overlay, seen by a camera at the origin as the battle's.
class OverlayScene {
public:
    // The scene is built with its mode before this body runs, so the objects created here have a
    // world to go into. Storing the HUD in the match lets the battle's own events, such as a kill,
    // reach the overlay.
    explicit OverlayScene(GameModelType mode = GameModelType::Team) : scene(mode) {
        scene.AddGround({0, -0.5f}, {40, 1});
        scene.UsePools();
        camera = GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        // Half the height seen: the view spans 7 m from top to bottom, which the unit bar test
        // counts on when it turns metres into pixels.
        camera->orthographicSize = 3.5f;
        hud = GameObject::Create("PlayUI")->AddComponent<Overlay::OverlayHud>();
        scene.match->m_PlayUI = hud;
    }

    // Places a fighter at height 0. A player is also made the match's player and given to the HUD,
    // which the panel and the goal text depend on; a bot is just placed.
    Role* Add(bool isPlayer, TeamType team, float x = 0) {
        Role* role = scene.AddFighter(Testing::MakeRoleData(isPlayer, team), {x, 0});
        if (isPlayer) {
            scene.match->player = role;
            hud->SetPlayer(role);
        }
        return role;
    }

    Testing::FighterScene scene;
    Engine::Camera* camera = nullptr;
    Overlay::OverlayHud* hud = nullptr;
};

// A missing widget counts as hidden, and so does one whose parent is inactive. Tests that fetch a
// bar or a ribbon therefore assert the pointer first, so that a null does not pass for a hidden
// widget.
bool Shown(const Engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

} // namespace

TEST(OverlayKillFeed, AKillShowsBothNamesInTheirSidesColoursForTwoSeconds) {
    struct Case {
        GameModelType mode;
        TeamType killerTeam;
        TeamType victimTeam;
        Engine::Color killer;
        Engine::Color victim;
    };
    // Free-for-all colours the player blue and everyone else red, whatever their team.
    const Case cases[] = {
        {GameModelType::Team, TeamType::Red, TeamType::Blue, Overlay::Colors::kRed, Overlay::Colors::kBlue},
        {GameModelType::Single, TeamType::None, TeamType::None, Overlay::Colors::kBlue, Overlay::Colors::kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        OverlayScene s(c.mode);
        Role* killer = s.Add(true, c.killerTeam, -1);
        Role* victim = s.Add(false, c.victimTeam, 1);
        victim->GetDamage(100000, killer, victim->transform()->position());
        s.scene.Step();

        std::string expected = Overlay::Tinted("player", c.killer) + " 击杀 " + Overlay::Tinted("bot", c.victim);
        EXPECT_EQ(s.hud->feed()->Entries(), std::vector<std::string>{expected});
        EXPECT_EQ(s.hud->feed()->streakText()->text(), "击杀！");
        EXPECT_TRUE(Shown(s.hud->feed()->streakText()));
        ASSERT_EQ(s.hud->record().killFeed.size(), 1u);  // the recording goes on as before

        s.scene.StepSeconds(Overlay::KillFeed::kEntrySeconds + 0.1);
        EXPECT_TRUE(s.hud->feed()->Entries().empty());
        EXPECT_FALSE(Shown(s.hud->feed()->streakText()));
    }
}

TEST(OverlayScore, TheTopBarShowsEachModesScoreAgainstItsTarget) {
    struct Case {
        GameModelType mode;
        int blue;
        int red;
        const char* blueText;
        const char* redText;
    };
    const Case cases[] = {
        {GameModelType::Single, 3, 5, "3/10", "5/10"},
        {GameModelType::Team, 0, 0, "0/15", "0/15"},
        {GameModelType::Grenades, 7, 15, "7/15", "15/15"},
        {GameModelType::CaptureFlag, 1, 0, "1/3", "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        OverlayScene s(c.mode);
        Overlay::ScoreBar* bar = s.hud->scoreBar();
        s.scene.Step();
        // Before any report the bar must already read nought against the mode's target, as 0/10 in
        // free-for-all. The report then changes the number before the slash and leaves the target:
        // 3 and 5 become 3/10 and 5/10.
        EXPECT_EQ(bar->blueText()->text(), "0/" + std::to_string(Overlay::ScoreBar::TargetOf(c.mode)));
        s.hud->UpdateScore(c.blue, c.red);
        s.scene.Step();
        EXPECT_EQ(bar->blueText()->text(), c.blueText);
        EXPECT_EQ(bar->redText()->text(), c.redText);
    }
}

TEST(OverlayScore, TheModeClocksShowTheLastCountTheBattleReported) {
    OverlayScene zombies(GameModelType::Biochemical);
    // The count is in seconds and shown as minutes and seconds, each padded to two digits: 65 is 1
    // minute and 5 seconds, so 01:05. The first element spells out std::pair because the list
    // takes its type from it.
    for (auto [count, text] : {std::pair{120, "02:00"}, {65, "01:05"}, {59, "00:59"}, {0, "00:00"}}) {
        zombies.hud->UpdateZombieModeCountDown(count);
        zombies.scene.Step();
        EXPECT_EQ(zombies.hud->scoreBar()->clockText()->text(), text);
    }
    EXPECT_EQ(zombies.hud->scoreBar()->blueText(), nullptr);  // no score pair against zombies

    OverlayScene blast(GameModelType::Blast);
    Role* player = blast.Add(true, TeamType::Blue);
    // The goal line depends on the player's side, so the side is set before the step that fills
    // the text. This mode's clock shows bare seconds, 54 and not 00:54.
    player->blastTeamType = BlastTeamType::Dismantler;
    blast.hud->UpdateBlastCountDown(54);
    blast.scene.Step();
    EXPECT_EQ(blast.hud->scoreBar()->clockText()->text(), "54");
    EXPECT_EQ(blast.hud->scoreBar()->goalText()->text(), "阻止敌方安装炸弹");
}

TEST(OverlayNotices, TheRebirthCountDownTicksWholeSecondsAndThenHides) {
    OverlayScene s;
    Overlay::CentreNotices* notices = s.hud->notices();
    s.hud->ShowCountdownDeathWnd(2.5f);  // rounded up: 3, 2, 1
    for (const char* digit : {"3", "2", "1"}) {
        s.scene.Step();
        EXPECT_EQ(notices->countText()->text(), digit);
        EXPECT_TRUE(Shown(notices->countText()));
        EXPECT_EQ(notices->captionText()->text(), "秒后复活");
        // With the step at the top of the loop this comes to about one second, so each round looks
        // just after the digit has changed.
        s.scene.StepSeconds(0.98);
    }
    s.scene.Step(2);
    EXPECT_FALSE(Shown(notices->countText()));
    EXPECT_FALSE(Shown(notices->captionText()));
}

TEST(OverlayNotices, TipsAndTheGameOverTipShowInTheMiddle) {
    OverlayScene s;
    s.hud->ShowTips("炸弹已安放");
    s.scene.Step();
    EXPECT_EQ(s.hud->notices()->tipText()->text(), "炸弹已安放");
    EXPECT_TRUE(Shown(s.hud->notices()->tipText()));
    s.scene.StepSeconds(Overlay::CentreNotices::kTipSeconds + 0.1);
    EXPECT_FALSE(Shown(s.hud->notices()->tipText()));

    // The outcome is written first, because the tip takes its wording from the result as it is
    // shown; the text is checked with no step in between.
    s.scene.match->result.decided = true;
    s.scene.match->result.isWin = true;
    s.hud->ShowGameOverTip();
    EXPECT_EQ(s.hud->notices()->gameOverText()->text(), "游戏结束\n胜利");
    EXPECT_TRUE(Shown(s.hud->notices()->gameOverText()));
    EXPECT_EQ(s.hud->record().gameOverTips, 1);
}

TEST(OverlayBanners, EachSkeletonHasTheSkinsItIsShownWithAndItsAnimationLastsAsLongAsTheOverlayShowsIt) {
    struct Case {
        const char* key;
        const char* animation;
        float seconds;
        std::vector<std::string> skins;
    };
    std::vector<std::string> streaks;
    // The skins are named after the enumerators, so the lists are built from the enumerations.
    // Both loops skip value 0 and end at a named enumerator; one added behind Revenge or
    // UnlimitedAmmo is checked once the bound moves with it.
    for (int type = 1; type <= static_cast<int>(VoiceBroadcastType::Revenge); ++type)
        streaks.emplace_back(NameOf(static_cast<VoiceBroadcastType>(type)));
    std::vector<std::string> items;
    for (int type = 1; type <= static_cast<int>(ItemType::UnlimitedAmmo); ++type) items.emplace_back(NameOf(static_cast<ItemType>(type)));
    const Case cases[] = {
        {Overlay::Banners::kKillStreak, Overlay::Banners::kKillStreakAnimation, Overlay::KillFeed::kStreakSeconds, streaks},
        {Overlay::Banners::kItemTip, Overlay::Banners::kItemTipAnimation, Overlay::UnitBars::kItemTipSeconds, items},
        {Overlay::Banners::kMatchCut, Overlay::Banners::kMatchCutAnimation, Overlay::MatchCut::kSeconds, {}},
    };
    Testing::TestWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto data = Engine::SkeletonData::Load(Engine::AssetCatalog::Of(w.world()), c.key);
        ASSERT_NE(data, nullptr);
        const Engine::SkeletonClip* clip = data->FindAnimation(c.animation);
        ASSERT_NE(clip, nullptr);
        // The time on screen is a constant in the overlay and the length of the clip is in its
        // data. If the two drifted apart, the banner would vanish in mid-animation or outlast it.
        EXPECT_NEAR(clip->duration, c.seconds, 1e-4);
        for (const std::string& skin : c.skins) EXPECT_GE(data->FindSkin(skin), 0) << skin;
    }
}

TEST(OverlayBanners, AStreakPlaysItsRibbonAndAPickUpItsTipWithTheEnumerationsSkinUntilTheyHide) {
    OverlayScene s;
    Role* player = s.Add(true, TeamType::Blue);
    s.scene.Step();
    struct Case {
        VoiceBroadcastType type;
        const char* skin;
    };
    for (const Case& c : {Case{VoiceBroadcastType::DoubleKill, "DoubleKill"}, Case{VoiceBroadcastType::Legendary, "Legendary"},
                          Case{VoiceBroadcastType::Revenge, "Revenge"}}) {
        SCOPED_TRACE(c.skin);
        // The ribbon is fetched after the step, and each round waits until it has hidden again, so
        // the next type has to bring it back with another skin.
        s.hud->VoiceBroadcast(c.type);
        s.scene.Step();
        Engine::SkeletonAnimation* ribbon = s.hud->feed()->ribbon();
        ASSERT_NE(ribbon, nullptr);
        EXPECT_TRUE(Shown(ribbon));
        EXPECT_EQ(ribbon->skin(), c.skin);
        EXPECT_EQ(ribbon->CurrentAnimation(0), Overlay::Banners::kKillStreakAnimation);
        s.scene.StepSeconds(Overlay::KillFeed::kStreakSeconds + 0.1);
        EXPECT_FALSE(Shown(ribbon));
        EXPECT_FALSE(Shown(s.hud->feed()->streakText()));
    }

    // The tip belongs to the bar of the role that picked the item up, so it is looked up through
    // that role. The item's type decides both the skin, by enumerator name, and the words.
    s.hud->PlayGetItemTips(ItemType::Shield, player);
    s.scene.Step();
    Overlay::UnitBar* bar = s.hud->unitBars()->BarOf(player);
    ASSERT_NE(bar, nullptr);
    Engine::SkeletonAnimation* tip = bar->tipSpine.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Shown(tip));
    EXPECT_EQ(tip->skin(), "Shield");
    EXPECT_EQ(tip->CurrentAnimation(0), Overlay::Banners::kItemTipAnimation);
    EXPECT_EQ(bar->itemTip->text(), "护盾");
    s.scene.StepSeconds(Overlay::UnitBars::kItemTipSeconds + 0.1);
    EXPECT_FALSE(Shown(tip));
}

TEST(OverlayUnitBars, ABarFollowsItsUnitOnTheScreenAndHidesOnDeath) {
    OverlayScene s;
    Role* killer = s.Add(true, TeamType::Blue, -2);
    Role* bot = s.Add(false, TeamType::Red, 0);
    s.scene.Step();
    Overlay::UnitBar* bar = s.hud->unitBars()->BarOf(bot);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Shown(bar));

    bot->transform()->SetPosition(Vector2{2, 1});
    s.scene.Step();
    // 720 pixels show 7 m; the camera looks at the origin.
    Engine::Vector3 anchor = bot->trsHpItemRoot->position();
    // About 102.86 pixels to a metre. The origin falls on 640, 360, the middle of a 1280 by 720
    // screen, so an anchor 2 m to the right and 1 m up belongs at about 845.7, 462.9.
    const float perMetre = 720.0f / 7.0f;
    Vector2 at = bar->gameObject()->rectTransform()->anchoredPosition();
    EXPECT_NEAR(at.x, 640 + anchor.x * perMetre, 0.5f);
    EXPECT_NEAR(at.y, 360 + anchor.y * perMetre, 0.5f);

    s.hud->SetHpBar(bot, 0.25f);
    s.scene.Step();
    EXPECT_FLOAT_EQ(bar->hp->fillAmount(), 0.25f);

    bot->GetDamage(100000, killer, bot->transform()->position());
    s.scene.Step();
    EXPECT_FALSE(Shown(bar));
}

TEST(OverlayUnitBars, ADamageNumberRisesOnItsUnitsBarAndGoesBackToThePool) {
    OverlayScene s;
    Role* bot = s.Add(false, TeamType::Red, 0);
    s.scene.Step();
    Overlay::UnitBar* bar = s.hud->unitBars()->BarOf(bot);
    ASSERT_NE(bar, nullptr);

    s.hud->JumpHp(bot, 12, bot->transform()->position());
    ASSERT_EQ(s.hud->record().damageNumbers.size(), 1u);
    // The bar's own widgets come first; the number is its last child.
    Engine::Transform* last = bar->transform()->GetChild(bar->transform()->childCount() - 1);
    // The number is held by pointer through its whole rise. That works because it goes back to the
    // pool at the end and is not destroyed, so its state can still be read.
    Engine::Text* number = last->gameObject()->GetComponent<Engine::Text>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "-12");
    float startY = last->gameObject()->rectTransform()->anchoredPosition().y;

    s.scene.StepSeconds(Overlay::UnitBars::kNumberRiseSeconds / 2);
    EXPECT_GT(last->gameObject()->rectTransform()->anchoredPosition().y, startY);
    s.scene.StepSeconds(Overlay::UnitBars::kNumberRiseSeconds / 2 + 0.05);
    EXPECT_FALSE(last->gameObject()->activeSelf());
    EXPECT_NE(last->parent(), bar->transform());
}

TEST(OverlayPlayerPanel, RoundsLeftTurnRedBelowAThirdOfTheMagazineAndHideForTheReload) {
    OverlayScene s;
    Role* player = s.Add(true, TeamType::Blue);
    const int magazine = player->gun->Ammo();
    // With 3 rounds the low count below would come out as (3 * 3 - 1) / 10 = 0, and 0 is the case
    // that hides the text.
    ASSERT_GT(magazine, 3);
    struct Case {
        int left;
        bool shown;
        const char* text;
        bool red;
    };
    // A magazine of 30 gives 89 / 10 = 8: 8 rounds are under 30 %, while 9 are exactly 30 % and
    // not under it. The minus 1 is what drops that exact case.
    const int low = (magazine * 3 - 1) / 10;  // the largest count under 30 %
    // The cases keep bare pointers into these strings, so the strings need names that live as long
    // as the cases; a temporary would be gone after its line.
    const std::string lowText = std::to_string(low), fullText = std::to_string(magazine);
    const Case cases[] = {
        {magazine, true, fullText.c_str(), false},
        {low, true, lowText.c_str(), true},
        {-1, true, "∞", true},  // unlimited keeps the colour
        {0, false, "∞", true},
    };
    Engine::Text* ammo = s.hud->playerPanel()->ammoText();
    // The rows share one panel and their order matters: the low count turns the text red,
    // unlimited leaves that red, and 0 hides the text while its words and colour stay as they
    // were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        VantaFramework::MessageData data;
        data.valueInt = c.left;
        // Listeners run inside Send, so the text can be checked without a step.
        VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdateAmmoCount, &data);
        EXPECT_EQ(Shown(ammo), c.shown);
        EXPECT_EQ(ammo->text(), c.text);
        EXPECT_EQ(ammo->color() == Overlay::Colors::kRed, c.red);
    }
    s.hud->PlayReloadAni(0.5f);
    EXPECT_TRUE(Shown(s.hud->playerPanel()->reloadFill()));
    s.scene.StepSeconds(0.6);
    EXPECT_FALSE(Shown(s.hud->playerPanel()->reloadFill()));
    // The text is still hidden from the 0 case. The message that ends the reload carries the full
    // count, which brings it back in white.
    VantaFramework::MessageData refilled;
    refilled.valueInt = magazine;
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::ReloadDone, &refilled);
    EXPECT_TRUE(Shown(ammo));
    EXPECT_EQ(ammo->color(), Engine::Color::white());

    // The HUD is given a share of full health and the panel shows it as points: 0.5 of 400 is 200.
    s.hud->SetHpBar(player, 0.5f);
    s.scene.Step();
    EXPECT_EQ(s.hud->playerPanel()->healthText()->text(), "200/400");
}

TEST(OverlayInMatch, TheScreensOpenTheOverlayItCountsTheStartDownAndTheActivationConnectsTheControls) {
    TempPrefs prefs;
    // Declared before the run and so destroyed after it, because the overlay is handed the address
    // of the controls and connects them later.
    PlayerControls controls;
    GameRun run(Testing::ContentRun());
    // Installed before the session opens its screens, so that the HUD they open is the overlay and
    // not the headless one.
    Overlay::OverlayHud::Install(run.world(), &controls);
    MatchSettings settings;
    settings.mode = GameModelType::Team;
    MatchSession session(run, settings);
    // Both conditions are needed: the HUD has to exist, and the start count must have begun,
    // before which countDownEndTime is below 0.
    ASSERT_TRUE(session.StepUntil([&] {
        return session.screens()->playUI() && session.screens()->countDownEndTime >= 0;
    }));
    auto* overlay = dynamic_cast<Overlay::OverlayHud*>(session.screens()->playUI());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(session.hud(), nullptr) << "the headless HUD is not the one open";
    // The wipe is still up as the HUD opens under it, and goes before the count-down ends.
    auto* cut = session.screens()->gameObject()->GetComponent<Overlay::MatchCut>();
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(cut->cutTo(), nullptr);
    EXPECT_TRUE(cut->IsShown());
    EXPECT_EQ(cut->cutTo()->CurrentAnimation(0), Overlay::Banners::kMatchCutAnimation);
    EXPECT_EQ(session.screens()->cutTosPlayed, 1);
    session.Step();
    Engine::Text* count = overlay->notices()->countText();
    EXPECT_EQ(count->text(), "3");
    session.Step(50);
    EXPECT_EQ(count->text(), "2");
    // Once the match is running the activation has happened; the extra step lets the overlay react
    // to it before its widgets are checked.
    ASSERT_TRUE(session.StepUntilRunning());
    session.Step();
    EXPECT_FALSE(Shown(count));
    EXPECT_FALSE(cut->IsShown());
    EXPECT_NE(overlay->unitBars()->BarOf(session.gameManager()->player.get()), nullptr);
    EXPECT_EQ(controls.player(), session.gameManager()->player.get()) << "the activation connected the controls";
}
