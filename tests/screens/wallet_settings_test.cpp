/*
 * Drives the wallet, the settings and the player card through clicks and typed text, and checks
 * what reaches the save, the event messages, the tips and the analytics. The fixture listens to
 * three update messages and counts them, which lets the tests tell when a change is stored from
 * when the screens are told about it. Time moves only as the tests step the frames, so they can
 * look both before and after an animation. A panel has to be opened and its popup animation
 * stepped through before it is clicked; the fixture's opening helper does both.
 */
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "demo_ads_world.h"
#include "engine/asset/sprite.h"
#include "engine/core/log.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/device_vibration.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_manager.h"
#include "framework/event/event_manager.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/res_fly_effect.h"
#include "framework/ui/simple_mono.h"
#include "panel_checks.h"
#include "screens/common/popup_animation.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/nickname_rule.h"
#include "screens/progression/obj_player_info.h"
#include "screens/progression/setting_ui.h"
#include "screens/progression/tips_ui.h"
#include "services/demo/vanta_test_sdk.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace Engine;
using Scrapfur::CoinAndDiamondUI;
using Scrapfur::DataMgr;
using Scrapfur::ObjPlayerInfo;
using Scrapfur::SettingUI;
using VantaFramework::Korvo;
using VantaFramework::MessageName;

namespace {

// Derives from the run as well as from the test class, so each test starts with its own world, and
// the tests can call the run's ui(), frames() and Click() directly.
class WalletSettingsTest : public ::testing::Test, protected DemoAdsWorld::Run {
protected:
    WalletSettingsTest() {
        Scrapfur::Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        // The popups ask for an interstitial when they show; without one they take the clicks.
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        // Set in the constructor, before a test opens its first popup.
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
        // The listeners capture this and write into the fixture's map, so a message counts from
        // the moment the fixture exists, whichever panel sends it.
        for (MessageName name : {MessageName::UpdateCoin, MessageName::UpdateDiamond, MessageName::UpdateName})
            Korvo::Event()->Register(
                name, VantaFramework::Listener([this, name](const VantaFramework::MessageData*) { ++sent[name]; }));
    }
    /// Opens a panel and waits until it has popped up.
    template <class T>
    T* Opened(std::function<void(T*)> then = nullptr) {
        // The panel is fetched again by type after the wait, so the result is null if it did not
        // open or has closed meanwhile; callers assert on it before use.
        ui()->Open<T>(std::move(then));
        frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        return ui()->GetBase<T>();
    }
    // With this SDK a rewarded video is over within the click, so a test can check the reward on
    // the very next line. It replaces the SDK that the run came with.
    void InstallTestSdk() { services.sdk->InstallSdk(std::make_unique<Vanta::VantaTestSdk>()); }
    // Gives empty text when no tips panel is open, so a missing tip shows up as a failed
    // comparison and not as a null access.
    std::string Tip() {
        auto* tips = ui()->GetBase<Scrapfur::TipsUI>();
        return tips ? tips->txtContent->text() : "";
    }
    // Counts lines, not occurrences: find() against npos adds one at most for each line, however
    // often the word stands in it. The whole JSON line is searched, keys and values alike.
    int AnalyticsMentions(const std::string& word) {
        int n = 0;
        for (const auto& line : services.AnalyticsLines()) n += line.dump().find(word) != std::string::npos;
        return n;
    }

    // Reading a message that was never sent creates its entry with 0, so the tests can compare
    // without looking it up first.
    std::map<MessageName, int> sent;
};

/// No two of the panel's parts (paths under it) overlap.
void ExpectApart(SettingUI* settings, const std::vector<std::string>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        // Starting at i + 1 compares each pair once and no part with itself: seven parts give 21
        // comparisons.
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(PanelChecks::BoxOf(settings->transform()->Find(parts[i]))
                             .Overlaps(PanelChecks::BoxOf(settings->transform()->Find(parts[j]))))
                << parts[i] << " and " << parts[j];
        }
    }
}

} // namespace

TEST_F(WalletSettingsTest, TheCoinPackCreditsOnceAVideoAndTellsTheCountersAfterTheFlyIn) {
    InstallTestSdk();
    // The fly-in effects whose particles are counted below are set up here, before the first
    // claim.
    ui()->InitEffect();
    DataMgr::resources().SetCoin(120);
    DataMgr::resources().SetDiamond(7);
    CoinAndDiamondUI* wallet = Opened<CoinAndDiamondUI>();
    ASSERT_NE(wallet, nullptr);
    // The pack is worth 3000 coins, so 120 becomes 3120. The balance is stored within the click,
    // while the message to the counters waits for the animation.
    Click(wallet->btnReceiveCoin.get());
    EXPECT_EQ(DataMgr::resources().Coin(), 3120);
    EXPECT_EQ(DataMgr::resources().Diamond(), 7);
    EXPECT_EQ(ui()->CoinEffect()->particleSystem()->particleCount(), 30);
    EXPECT_EQ(sent[MessageName::UpdateCoin], 0); // the counter moves when the coins land
    // Two seconds cover the whole fly-in; the message is sent once for the claim, not once for
    // each of the 30 particles.
    frames().StepSeconds(2.0);
    EXPECT_EQ(sent[MessageName::UpdateCoin], 1);
    EXPECT_EQ(AnalyticsMentions("CoinAndDiamondUI_CoinGiftPack"), 2); // the click and the video
    EXPECT_EQ(AnalyticsMentions("get_CoinGiftPack"), 1);

    // Each claim needs its own video and pays again; the diamond page the same with 200.
    Click(wallet->btnReceiveCoin.get());
    // The second claim adds another 3000 to 3120.
    EXPECT_EQ(DataMgr::resources().Coin(), 6120);
    // Lets the second fly-in finish before the page changes, so the coin effect does not run into
    // the diamond check.
    frames().StepSeconds(2.0);
    wallet->OpenPage(CoinAndDiamondUI::Page::Diamond);
    frames().Step();
    Click(wallet->btnReceiveDiamond.get());
    // The starting balance of 7 plus the pack's 200; the two coin claims left it alone.
    EXPECT_EQ(DataMgr::resources().Diamond(), 207);
    EXPECT_EQ(ui()->DiamondEffect()->particleSystem()->particleCount(), 20);
    frames().StepSeconds(2.0);
    EXPECT_EQ(sent[MessageName::UpdateDiamond], 1);
    EXPECT_EQ(AnalyticsMentions("get_DiamondGiftPack"), 1);
}

TEST_F(WalletSettingsTest, WithoutAVideoThePackTipsAndCreditsNothing) {
    Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
    // Uses the demo channel the run came with and only takes its videos away; the settings are
    // copied, changed and set back whole, so the interstitials stay off.
    settings.video = Vanta::DemoVideoMode::Unavailable;
    Vanta::DemoSdkSettings::Set(settings);
    DataMgr::resources().SetCoin(50);
    CoinAndDiamondUI* wallet = Opened<CoinAndDiamondUI>();
    ASSERT_NE(wallet, nullptr);
    Click(wallet->btnReceiveCoin.get());
    frames().Step();
    EXPECT_EQ(Tip(), "暂无广告");
    // Twice as long as the wait after a paid claim in the test above, so a reward or message that
    // came late would still be caught.
    frames().StepSeconds(4);
    EXPECT_EQ(DataMgr::resources().Coin(), 50);
    EXPECT_EQ(sent[MessageName::UpdateCoin], 0);
    EXPECT_EQ(AnalyticsMentions("get_CoinGiftPack"), 0);
}

TEST_F(WalletSettingsTest, TheWalletShowsOnePageAtATimeAndEveryCloseSendsBothUpdates) {
    CoinAndDiamondUI* wallet = Opened<CoinAndDiamondUI>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(wallet->page1->gameObject()->activeSelf()); // the coin page unless told otherwise
    EXPECT_FALSE(wallet->page2->gameObject()->activeSelf());
    for (auto page : {CoinAndDiamondUI::Page::Diamond, CoinAndDiamondUI::Page::Coin, CoinAndDiamondUI::Page::Diamond}) {
        // Coin comes between two visits to Diamond, so the switch is checked in both directions,
        // and each time both pages are looked at.
        wallet->OpenPage(page);
        EXPECT_EQ(wallet->page1->gameObject()->activeSelf(), page == CoinAndDiamondUI::Page::Coin);
        EXPECT_EQ(wallet->page2->gameObject()->activeSelf(), page == CoinAndDiamondUI::Page::Diamond);
    }
    // The diamond page's cancel, the cross, then the coin page's cancel: each closes.
    int closes = 0;
    for (int i = 0; i < 3; ++i) {
        // In the first round the panel from above is still open and is opened again. Neither that
        // nor the page changes have sent an update, or the count after the first click would be
        // more than one.
        wallet = Opened<CoinAndDiamondUI>();
        ASSERT_NE(wallet, nullptr);
        // The cancel button has to be on the page that is showing: rounds 0 and 1 use the diamond
        // page, round 2 the coin page. The cross belongs to both.
        wallet->OpenPage(i == 2 ? CoinAndDiamondUI::Page::Coin : CoinAndDiamondUI::Page::Diamond);
        frames().Step();
        Click(i == 0 ? wallet->btnCalcel2.get() : i == 1 ? wallet->btnClose.get() : wallet->btnCalcel1.get());
        ++closes;
        // Both messages go out with the click itself, whichever page was open and though nothing
        // was claimed.
        EXPECT_EQ(sent[MessageName::UpdateCoin], closes);
        EXPECT_EQ(sent[MessageName::UpdateDiamond], closes);
        // The panel is still leaving after the click; it can no longer be found once the closing
        // animation has run.
        frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
        EXPECT_EQ(ui()->GetBase<CoinAndDiamondUI>(), nullptr);
    }
}

TEST_F(WalletSettingsTest, TheSwitchesMuteAtOnceAndAreStoredUnderTheirOwnKeys) {
    VantaFramework::AudioManager* audio = Korvo::Audio();
    // Set before the panel opens, because what is checked is that the switch takes over the state
    // it finds. On means muted: sound effects are muted here and music is not.
    audio->SetIsMuteAudio(true); // shown as it stands when the panel opens
    SettingUI* settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->btnMusic->isOn());
    EXPECT_TRUE(settings->btnAudio->isOn());
    // The switch sits inside a row, and it is the row, its parent, that is hidden when nothing can
    // vibrate.
    EXPECT_FALSE(settings->btnShake->transform()->parent()->gameObject()->activeSelf());
    Click(settings->btnMusic.get());
    Click(settings->btnAudio.get());
    EXPECT_TRUE(audio->isMuteMusic());
    EXPECT_FALSE(audio->isMuteAudio());
    // Each fallback is the opposite of the expected value, so a key that was never written fails
    // the check instead of passing by default.
    EXPECT_TRUE(VantaFramework::SaveKit::GetBool("IsMuteMusic", false));
    EXPECT_FALSE(VantaFramework::SaveKit::GetBool("IsMuteAudio", true));
    // The row is hidden in this run, so the switch is set directly instead of being clicked.
    // Storing the value hangs on the change of the switch, not on the click.
    settings->btnShake->SetIsOn(true);
    EXPECT_TRUE(VantaFramework::SaveKit::GetBool("IsMuteShake", false));
}

// The vibration row shows only while something can vibrate (a game controller with motors).
TEST_F(WalletSettingsTest, TheVibrationSwitchShowsWhileAControllerCanRumble) {
    struct Pad final : Engine::IVibrationDevice {
        bool CanVibrate() const override { return true; }
        void Vibrate() override {}
    } pad;
    // Installed before the panel opens, so the row is already due when the panel shows.
    Engine::DeviceVibration::Install(world(), &pad);
    SettingUI* settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->btnShake->transform()->parent()->gameObject()->activeSelf());
    // The row stands over the name's caption, which gives way.
    EXPECT_FALSE(
        VantaFramework::SimpleMono::Find<Engine::Transform>(settings, "main/txtNameLabel")->gameObject()->activeSelf());
    // Three switch rows and the difficulty row then fit above the name box without touching it.
    ExpectApart(settings, {"main/rowMusic", "main/rowAudio", "main/rowDifficulty", "main/rowShake", "main/nameBox",
                           "main/btnRandomName", "main/txtHint"});
    // The pad is a local variable and the world outlives it, so the pointer is taken back before
    // the function ends.
    Engine::DeviceVibration::Install(world(), nullptr);
}

// Without a rumbling controller the name's caption stays, between the difficulty row and the box.
TEST_F(WalletSettingsTest, TheSettingsRowsStayApartWithoutAController) {
    SettingUI* settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->btnShake->transform()->parent()->gameObject()->activeSelf());
    ExpectApart(settings, {"main/rowMusic", "main/rowAudio", "main/rowDifficulty", "main/txtNameLabel", "main/nameBox",
                           "main/btnRandomName", "main/txtHint"});
}

TEST_F(WalletSettingsTest, ARandomNameIsKeptOnlyBySavingIt) {
    DataMgr::userInfo().userName.SetValue("小熊猫");
    SettingUI* settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->txtRandomName->text(), "小熊猫");
    // The drawn name goes into the panel's own text only; the save keeps the old one until the
    // save button is pressed.
    Click(settings->btnRandomName.get());
    const std::string drawn = settings->userName();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(settings->txtRandomName->text(), drawn);
    Click(settings->btnClose.get());
    frames().StepSeconds(Scrapfur::PopupAnimation::kSeconds + 0.1);
    // Closing drops the drawn name: the save is unchanged and no name message went out, so the
    // other screens go on showing the old one.
    EXPECT_EQ(DataMgr::userInfo().userName.Value(), "小熊猫");
    EXPECT_EQ(sent[MessageName::UpdateName], 0);

    settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    // The reopened panel reads the save again and does not bring back the name drawn last time.
    EXPECT_EQ(settings->txtRandomName->text(), "小熊猫");
    Click(settings->btnRandomName.get());
    Click(settings->btnSaveName.get());
    EXPECT_EQ(DataMgr::userInfo().userName.Value(), settings->userName());
    EXPECT_EQ(sent[MessageName::UpdateName], 1);
    EXPECT_EQ(Tip(), "保存成功");
}

TEST_F(WalletSettingsTest, ATypedNameIsSavedAndUnsafeOrEmptyNamesAreRefusedWithATip) {
    DataMgr::userInfo().userName.SetValue("小熊猫");
    SettingUI* settings = Opened<SettingUI>();
    ASSERT_NE(settings, nullptr);
    // Typed through the window's text input, an input method's word included.
    Click(settings->nameField.get());
    // Typed text goes to the focused field, so without focus the steps below would change nothing.
    ASSERT_TRUE(settings->nameField->isFocused());
    TextInput& keyboard = TextInput::Of(world());
    // Backspace takes a whole character, not one of its three UTF-8 bytes, and leaves 小熊.
    keyboard.Backspace();
    // A word still being composed is shown in the label but is not part of the name; only the text
    // committed by Type() counts.
    keyboard.Compose("mao");
    EXPECT_EQ(settings->txtRandomName->text(), "小熊mao");
    EXPECT_EQ(settings->userName(), "小熊");
    keyboard.Type("猫王");
    EXPECT_EQ(settings->userName(), "小熊猫王");
    Click(settings->btnSaveName.get());
    EXPECT_EQ(DataMgr::userInfo().userName.Value(), "小熊猫王");
    frames().StepSeconds(1.5);

    // A name together with the tip it must be refused with. The same cases are used twice: against
    // the rule alone, then some of them through the panel.
    struct Case {
        std::string name;
        const char* tip;
    };
    const Case refused[] = {
        {"", "昵称不能为空"},
        {"   　", "昵称不能为空"}, // ASCII and ideographic spaces
        {"坏\n名字", "昵称含有不能使用的字符"},
        {"abc\x1b[2J", "昵称含有不能使用的字符"},
        {"名\xe2\x80\xae字", "昵称含有不能使用的字符"}, // a right-to-left override
        {"\xff\xfe", "昵称含有不能使用的字符"},
        {"<size=200>熊", "昵称含有不能使用的字符"}, // would restyle every label showing it
        {"熊>_<", "昵称含有不能使用的字符"},
        {"一二三四五六七八九十甲乙丙", "昵称最多12个字"},
    };
    // The rule returns a tip for a refused name and no value for an accepted one, so an accepted
    // name fails here. The length limit counts characters, not bytes: the twelve-character name
    // further down takes 36 bytes and passes, while the thirteen characters in the last case do
    // not.
    for (const Case& c : refused) EXPECT_EQ(Scrapfur::NicknameProblem(c.name).value_or(""), c.tip) << c.name;
    // What can be typed is refused by the panel with the tip, and nothing is stored.
    for (const Case& c : {refused[0], refused[1], refused[6], refused[8]}) {
        // Clears what the previous case typed, since Type() adds to the text that is there. The
        // cases run here are the empty name, the blanks, the size tag and the thirteen characters.
        settings->nameField->SetText("");
        keyboard.Type(c.name);
        // The field itself takes in markup and a thirteenth character; it is the save button that
        // refuses them. The names with control characters are not among these cases because they
        // would not arrive unchanged.
        ASSERT_EQ(settings->userName(), c.name);
        Click(settings->btnSaveName.get());
        frames().Step();
        EXPECT_EQ(Tip(), c.tip) << c.name;
        EXPECT_EQ(DataMgr::userInfo().userName.Value(), "小熊猫王") << c.name;
        // Leaves a pause between one tip and the next.
        frames().StepSeconds(1.5);
    }
    // The field never takes a control character in.
    settings->nameField->SetText("");
    // The newline and the escape character are dropped and the three characters around them are
    // kept.
    keyboard.Type("坏\n名\x1b字");
    EXPECT_EQ(settings->userName(), "坏名字");
    // The one message comes from saving 小熊猫王; the four refused saves sent none.
    EXPECT_EQ(sent[MessageName::UpdateName], 1);
    // Twelve characters are fine.
    EXPECT_FALSE(Scrapfur::NicknameProblem("一二三四五六七八九十甲乙").has_value());
    // ASCII letters and a space between words are allowed; only a name made of nothing but spaces
    // counts as empty.
    EXPECT_FALSE(Scrapfur::NicknameProblem("Bear 熊").has_value());
}

TEST_F(WalletSettingsTest, ThePlayerCardShowsTheSaveAndFollowsTheMessagesWhileItLives) {
    DataMgr::resources().SetCoin(1234);
    DataMgr::resources().SetDiamond(56);
    DataMgr::userInfo().userName.SetValue("胖虎");
    GameObject* card = nullptr;
    Korvo::Asset()->LoadTemplateAsync("UI/UIItem/Obj_PlayerInfo", ui()->LayerRoot(VantaFramework::UILayer::Bottom),
                                      [&](GameObject* go) { card = go; });
    // The callback writes to the local card, so it has to run while this function is stepping the
    // frames.
    frames().Step(2);
    ASSERT_NE(card, nullptr);
    auto* info = card->GetComponent<ObjPlayerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtCoinCount->text(), "1234");
    EXPECT_EQ(info->txtDiamondCount->text(), "56");
    EXPECT_EQ(info->txtName->text(), "胖虎");
    // The fresh save has no experience yet, so the card shows level 1, and the bar's text counts
    // from 0 towards the experience of the next rank.
    EXPECT_EQ(info->txtRankLv->text(), "1");
    const auto& rank = DataMgr::militaryRank();
    EXPECT_EQ(info->txtRank->text(), rank.GetCurrentMilitaryRankTable()->Name);
    EXPECT_EQ(info->txtExp->text(), "0/" + std::to_string(rank.GetNextMilitaryRankTable()->Exp));
    ASSERT_NE(info->imgRankIcon->sprite(), nullptr);
    EXPECT_EQ(info->imgRankIcon->sprite()->key(), "RankIcon/imgRank_1");
    EXPECT_FLOAT_EQ(info->imgRankIcon->gameObject()->rectTransform()->size().x, ObjPlayerInfo::kRankIconWidth);

    // Setting a balance sends no message by itself, so the test sends it, as the panels do after a
    // change.
    DataMgr::resources().SetCoin(4234);
    // The coin icon is left enlarged on purpose: the coin message must bring it back to its normal
    // scale as well as refresh the number.
    info->trsCoin->SetLocalScale({1.4f, 1.4f, 1});
    Korvo::Event()->Send(MessageName::UpdateCoin);
    DataMgr::resources().SetDiamond(256);
    Korvo::Event()->Send(MessageName::UpdateDiamond);
    DataMgr::userInfo().userName.SetValue("大熊");
    Korvo::Event()->Send(MessageName::UpdateName);
    EXPECT_EQ(info->txtCoinCount->text(), "4234");
    EXPECT_EQ(info->trsCoin->localScale(), Vector3::one());
    EXPECT_EQ(info->txtDiamondCount->text(), "256");
    EXPECT_EQ(info->txtName->text(), "大熊");

    // Its buttons open the wallet on the matching page and the settings.
    Click(info->btnDiamond.get());
    frames().StepSeconds(0.5);
    auto* wallet = ui()->GetBase<CoinAndDiamondUI>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(wallet->page2->gameObject()->activeSelf());
    EXPECT_FALSE(wallet->page1->gameObject()->activeSelf());
    EXPECT_EQ(AnalyticsMentions("ResUI_BtnDiamond"), 1);
    // Closed before the settings button is pressed, so the two popups are not asked for on top of
    // each other.
    wallet->Close();
    Click(info->btnSetting.get());
    frames().StepSeconds(0.5);
    EXPECT_NE(ui()->GetBase<SettingUI>(), nullptr);

    // Gone, it hears nothing more (and nothing is called through it).
    GameObject::Destroy(card);
    // Gives the destroyed card a frame to go away before the messages are sent. No expectation
    // follows them: a listener still tied to the card would show up as a crash.
    frames().Step();
    Korvo::Event()->Send(MessageName::UpdateCoin);
    Korvo::Event()->Send(MessageName::UpdateName);
}
