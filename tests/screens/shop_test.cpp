/*
 * Drives the real shop panel over a temporary run of the services and checks what a player would
 * see and what ends up in the save. A test prepares the save through DataMgr, opens the shop,
 * calls its handlers directly, and then reads the panel, the save, the recorded wallet messages
 * and the analytics lines. Panels, pictures, tips and videos need frames to pass, so the order of
 * stepping and reading matters throughout. The Shop fixture holds that shared state and the
 * reading helpers; the test that starts from the home screen builds its own run instead.
 */
#include "battle/presentation/role_spine_controller.h"
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/korvo.h"
#include "framework/event/event_manager.h"
#include "framework/ui/ui_listener.h"
#include "home_run.h"
#include "panel_checks.h"
#include "screens/flow/home_ui.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/shop/obj_shop_role.h"
#include "screens/progression/shop/obj_shop_weapon.h"
#include "screens/progression/shop/shop_ui.h"
#include "screens/progression/tip_box_ui.h"
#include "screens/progression/tips_ui.h"
#include "screens/screens.h"
#include "services/demo/demo_sdk_settings.h"
#include "services/services_run.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Scrapfur;
using Engine::Transform;
using VantaFramework::Korvo;
using VantaFramework::MessageName;

namespace {

/// A run over a fresh save with the screens registered and the demo channel's unattended videos
/// (watched through after their count-down), the shop opened the way the home screen opens it.
class Shop : public ::testing::Test {
protected:
    // Short enough to keep the tests quick, yet long enough that a handler's effects can be read,
    // or the shop closed, before the count-down ends.
    static constexpr float kVideoSeconds = 0.5f;

    // The services member is already constructed when this body runs, so its world can take the
    // content and the screens. All of this has to be in place before a test opens the shop.
    Shop() {
        Content::RegisterAll(Engine::AssetCatalog::Of(world()));
        RegisterScreens(world());
        Vanta::DemoSdkSettings settings;
        settings.videoSeconds = kVideoSeconds;
        settings.interstitials = false;
        Vanta::DemoSdkSettings::Set(settings);
        // Records the two wallet messages in the order they are sent. A message without data is
        // kept as nullopt, so a test can tell "sent with a total" from "sent with nothing" and
        // from "not sent".
        for (MessageName name : {MessageName::UpdateCoin, MessageName::UpdateDiamond})
            Korvo::Event()->Register(name, VantaFramework::Listener([this, name](const VantaFramework::MessageData* d) {
                                         sent[name].push_back(d ? std::optional<int>(d->valueInt) : std::nullopt);
                                     }));
    }
    Engine::World& world() { return services.run.world().world(); }
    Testing::TestWorld& frames() { return services.run.world(); }
    VantaFramework::UIManager* ui() { return Korvo::UI(); }
    void SetVideos(Vanta::DemoVideoMode mode) {
        // Starts from the current settings so that the short video time and the disabled
        // interstitials survive the change of mode.
        Vanta::DemoSdkSettings settings = Vanta::DemoSdkSettings::Current();
        settings.video = mode;
        Vanta::DemoSdkSettings::Set(settings);
    }

    /// The shop on `page` with both lists built.
    ShopUI* OpenShop(int page = IShopUI::kGunsPage) {
        // The lists are filled over several frames, so the panel is looked up again after each
        // step until it reports them built. After 400 frames this gives up and returns null, which
        // the callers assert on before they touch the panel.
        ui()->Open<ShopUI>([page](ShopUI* shop) { shop->Init(page); });
        for (int i = 0; i < 400; ++i) {
            frames().Step();
            if (ShopUI* shop = ui()->GetBase<ShopUI>(); shop && shop->ListsBuilt()) return shop;
        }
        return nullptr;
    }
    /// The text of the tip on screen (empty when none), then waits for it to go away.
    std::string TakeTip() {
        // One frame lets a tip requested by the last handler appear. The 1.5 seconds afterwards
        // keep it from being read again by a later call, and they also run past a 0.5 second
        // video, so a pending video can finish in here.
        frames().Step();
        TipsUI* tips = ui()->GetBase<TipsUI>();
        std::string text = tips && tips->txtContent ? tips->txtContent->text() : "";
        frames().StepSeconds(1.5);
        return text;
    }
    // The extra 0.3 seconds leave room for the result to be delivered and handled after the
    // count-down.
    void WatchVideo() { frames().StepSeconds(kVideoSeconds + 0.3); }
    // Looks at the whole parent chain, so an active object on a hidden page does not count as
    // shown. A null pointer counts as not shown.
    static bool Shown(const Transform* t) { return t && t->gameObject()->activeInHierarchy(); }
    static bool Shown(const Engine::Component* c) { return c && Shown(c->transform()); }
    /// The names of the buttons (and markers) showing in the detail of `page`.
    static std::vector<std::string> Offered(const Engine::Transform* page) {
        // Names come back in child order, which the expected lists have to match. Because hidden
        // parents count, the page must be the one on show, or the result is empty whatever its
        // detail would offer.
        std::vector<std::string> names;
        const Transform* detail = page ? page->Find("detail") : nullptr;
        if (!detail) return names;
        for (const Transform* child : detail->children()) {
            const std::string& name = child->gameObject()->name();
            // rfind with position 0 is a prefix test: it matches at the start of the name or not
            // at all.
            if ((name.rfind("btn", 0) == 0 || name.rfind("obj", 0) == 0) && Shown(child)) names.push_back(name);
        }
        return names;
    }
    static int LitStars(const Transform* root) {
        int lit = 0;
        // A star's first child is its lit picture, and a shown one adds 1 to the count. As with
        // Offered, the page has to be on show.
        for (const Transform* star : root->children()) lit += Shown(star->GetChild(0));
        return lit;
    }
    /// Which page the wallet shows, -1 when it is not open.
    int WalletPage() {
        // The wallet opens after the handler has returned, so a few frames pass before it is
        // looked up.
        frames().Step(3);
        CoinAndDiamondUI* wallet = ui()->GetBase<CoinAndDiamondUI>();
        if (!wallet) return -1;
        return Shown(wallet->page2.get()) ? IWalletUI::kDiamondPage : IWalletUI::kCoinPage;
    }
    int AnalyticsMentions(const std::string& word) {
        int n = 0;
        // Counts lines and not occurrences: a line that holds the word twice still adds 1.
        for (const auto& line : services.AnalyticsLines()) n += line.dump().find(word) != std::string::npos;
        return n;
    }

    Testing::ServicesRun services;
    // Filled by the constructor's listeners. A test that loops over several purchases clears it at
    // the start of each pass.
    std::map<MessageName, std::vector<std::optional<int>>> sent;
};

} // namespace

TEST_F(Shop, TheListsHoldEveryGunAndEveryFighterOnSaleOrHiddenInTableOrder) {
    // Capturing starts before the shop opens, so that messages logged while the lists and pictures
    // load are counted too.
    Engine::LogCapture log;
    // Opened on the gun page: the fighter items are filled while their page is hidden.
    ShopUI* shop = OpenShop(IShopUI::kGunsPage);
    ASSERT_NE(shop, nullptr);
    frames().Step(3); // the last pictures arrive
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
    std::vector<int> guns, listed;
    // The expected order is read from the table itself, so reordering the rows does not break the
    // test, while adding or removing a gun trips the count of 16 below.
    for (const Table::WeaponTable* gun : DataMgr::weapon().GetAllWeaponTable()) guns.push_back(gun->ID);
    for (const Transform* item : shop->trsShopWepoanRoot->children())
        listed.push_back(item->gameObject()->GetComponent<ObjShopWeapon>()->id());
    EXPECT_EQ(listed, guns);
    EXPECT_EQ(listed.size(), 16u);

    listed.clear();
    for (const Transform* item : shop->trsShopRoleRoot->children())
        listed.push_back(item->gameObject()->GetComponent<ObjShopRole>()->id());
    // 22 is sold for coins and 23 for a video elsewhere: neither is listed here.
    std::vector<int> roles;
    for (int id = 1; id <= 24; ++id)
        if (id != 22 && id != 23) roles.push_back(id);
    EXPECT_EQ(listed, roles);
    // The fighter page has not been on show yet, so names and pictures must have been filled in
    // without it being active.
    for (const auto& item : shop->m_ObjShopRoleList) {
        EXPECT_EQ(item->txtRoleName->text(), DataMgr::role().GetRoleTable(item->id())->Name);
        EXPECT_TRUE(item->imgRole->enabled() && item->imgRole->sprite()) << item->id();
    }
    // The page switch follows the tabs.
    shop->btnRole->SetIsOn(true);
    EXPECT_TRUE(Shown(shop->pageRole.get()) && !Shown(shop->pageWeapon.get()));
    shop->btnWeapon->SetIsOn(true);
    EXPECT_TRUE(Shown(shop->pageWeapon.get()) && !Shown(shop->pageRole.get()));
}

TEST_F(Shop, TheItemsMarkTheCarriedTheShownAndWhatTheOthersCost) {
    DataMgr::role().UnlockRole(2);
    ShopUI* shop = OpenShop(IShopUI::kFightersPage);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Shown(shop->pageRole.get()) && !Shown(shop->pageWeapon.get()));
    // Selecting is not equipping: fighter 1 stays the carried one while 2 becomes the one shown,
    // which lets the cases tell the highlight from the equipped mark.
    shop->OnSelectRole(2);
    struct Case {
        int role;
        bool lit, equipped, lock;
        const char* tip;
    };
    const Case cases[] = {
        {1, false, true, false, nullptr},          // carried
        {2, true, false, false, nullptr},          // owned, shown
        {3, false, false, true, "ObjBuyTips"},     // diamonds
        {19, false, false, true, "ObjHiddenTips"}, // hidden
    };
    for (const Case& c : cases) {
        const ObjShopRole* item = nullptr;
        for (const auto& ref : shop->m_ObjShopRoleList)
            if (ref->id() == c.role) item = ref.get();
        ASSERT_NE(item, nullptr) << c.role;
        EXPECT_EQ(Shown(item->imgHight.get()), c.lit) << c.role;
        EXPECT_EQ(Shown(item->objEquiped.get()), c.equipped) << c.role;
        EXPECT_EQ(Shown(item->objLock.get()), c.lock) << c.role;
        // At most one of the three tips may show. A null tip in the case means that all three have
        // to be hidden.
        for (const Transform* tip : {item->ObjBuyTips.get(), item->ObjHiddenTips.get(), item->ObjLockTips.get()})
            EXPECT_EQ(Shown(tip), c.tip && tip->gameObject()->name() == c.tip) << c.role;
    }
}

TEST_F(Shop, TheGunDetailShowsItsStateLevelAndPrice) {
    SaveWeapon& weapons = DataMgr::weapon();
    // Prepares one gun for each state of the detail: 2 at the top level, 3 one step below it, 4
    // owned but not upgraded. Gun 1 is the starting gun and 5 stays locked.
    weapons.UnlockWeapon(2);
    weapons.UpgradeWeapon(2, 5);
    weapons.UnlockWeapon(3);
    weapons.UpgradeWeapon(3, 4);
    weapons.UnlockWeapon(4);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    struct Case {
        int gun;
        int carried;
        std::vector<std::string> offered;
        int stars;
        const char* price; // the shown price of the offer, if any
    };
    const Case cases[] = {
        {5, 1, {"btnUnlockWeaponByDiamond", "btnUnlockWeaponByAD"}, 0, "450"},
        {4, 1, {"btnEquipWeapon"}, 0, nullptr},
        {1, 1, {"btnUpgradeWeaponByCoin", "btnUpgradeWeaponByAD"}, 0, "100"},
        {3, 3, {"btnUpgradeWeaponByCoin", "btnUpgradeWeaponByAD"}, 4, "700"},
        {2, 2, {"objMax"}, 5, nullptr},
    };
    for (const Case& c : cases) {
        // The carried gun is changed in the save behind the panel's back, so the detail has to be
        // refreshed by hand. OnSelectWeapon would not do here, since it ignores the gun already on
        // show.
        weapons.SetCurrentSelectWeaponID(c.carried);
        shop->SetWeaponID(c.gun);
        shop->RefreshGunData();
        EXPECT_EQ(Offered(shop->pageWeapon.get()), c.offered) << "gun " << c.gun;
        EXPECT_EQ(LitStars(shop->trsWeaponStarRoot.get()), c.stars) << "gun " << c.gun;
        // The two prices have their own labels, so the first offered button decides which label to
        // read. Gun 3 at level 4, for example, shows 700 on the upgrade label.
        if (c.price && c.offered[0] == "btnUnlockWeaponByDiamond") {
            EXPECT_EQ(shop->txtWeaponBuyPrice->text(), c.price);
        } else if (c.price) {
            EXPECT_EQ(shop->txtWeaponUpgratePrice->text(), c.price);
        }
        EXPECT_EQ(shop->txtWeaponName->text(), weapons.GetWeaponTable(c.gun)->Name);
    }
    // Re-selecting the gun on show changes nothing, another refreshes the detail.
    shop->OnSelectWeapon(2);
    EXPECT_EQ(Offered(shop->pageWeapon.get()), std::vector<std::string>{"objMax"});
    shop->OnSelectWeapon(5);
    EXPECT_EQ(shop->txtWeaponName->text(), weapons.GetWeaponTable(5)->Name);
}

TEST_F(Shop, UnlockingAGunWithDiamondsIsAllOrNothing) {
    struct Case {
        int gun;
        int extra; // diamonds beyond the price
        bool bought;
    };
    // The save lives on through the loop, so each case takes a gun that is still locked. Gun 5 is
    // tried with one diamond too few, 6 with the exact price and 7 with 13 to spare.
    for (const Case c : {Case{5, -1, false}, Case{6, 0, true}, Case{7, 13, true}}) {
        SaveWeapon& weapons = DataMgr::weapon();
        const int price = weapons.GetWeaponTable(c.gun)->Unlock;
        // The balance is set relative to the table's price, so after a purchase exactly `extra`
        // diamonds must be left.
        DataMgr::resources().SetDiamond(price + c.extra);
        // Puts the starting gun back in hand, because the purchase is expected to equip the new
        // one.
        weapons.SetCurrentSelectWeaponID(1);
        sent.clear();
        ShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        shop->OnSelectWeapon(c.gun);
        shop->OnBtnUnlockWeaponByDiamond();
        EXPECT_EQ(weapons.HasWeapon(c.gun), c.bought) << c.gun;
        if (c.bought) {
            EXPECT_EQ(DataMgr::resources().Diamond(), c.extra);
            EXPECT_EQ(weapons.CurrentSelectWeaponID(), c.gun);
            // The message carries the new total, saved before it was sent.
            EXPECT_EQ(sent[MessageName::UpdateDiamond], std::vector<std::optional<int>>{c.extra});
            EXPECT_EQ(Offered(shop->pageWeapon.get()),
                      (std::vector<std::string>{"btnUpgradeWeaponByCoin", "btnUpgradeWeaponByAD"}));
            EXPECT_EQ(TakeTip(), "解锁武器:" + weapons.GetWeaponTable(c.gun)->Name + ".");
        } else {
            // A refusal must leave no trace in the save or the messages; it shows a tip and then
            // leads to the wallet's diamond page.
            EXPECT_EQ(DataMgr::resources().Diamond(), price + c.extra);
            EXPECT_TRUE(sent[MessageName::UpdateDiamond].empty());
            EXPECT_EQ(TakeTip(), ShopUI::kNoDiamonds);
            EXPECT_EQ(WalletPage(), IWalletUI::kDiamondPage);
            ui()->Close<CoinAndDiamondUI>();
        }
        // The next pass opens the shop anew, so this one is closed and given a frame to go away.
        ui()->Close<ShopUI>();
        frames().Step();
    }
}

TEST_F(Shop, ADoubleTapBuysOnceAndAnUpgradeToTheTopCountsTheActivityOnce) {
    SaveWeapon& weapons = DataMgr::weapon();
    // Balances far above any price used here, so a second charge would go through and show up in
    // the totals.
    DataMgr::resources().SetDiamond(10000);
    DataMgr::resources().SetCoin(100000);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->OnSelectWeapon(5);
    const int price = weapons.GetWeaponTable(5)->Unlock;
    shop->OnBtnUnlockWeaponByDiamond();
    shop->OnBtnUnlockWeaponByDiamond(); // the same frame
    EXPECT_EQ(DataMgr::resources().Diamond(), 10000 - price);

    int coins = DataMgr::resources().Coin();
    // Still the frame of the unlock: the first upgrade is accepted although a different button was
    // just pressed, and the repeat is dropped. Gun 5 ends at level 1 with Up1Gold paid once.
    shop->OnBtnUpgradeWeaponByCoin();
    shop->OnBtnUpgradeWeaponByCoin();
    EXPECT_EQ(weapons.GetSaveWeaponTable(5).lv, 1);
    EXPECT_EQ(DataMgr::resources().Coin(), coins - weapons.GetWeaponTable(5)->Up1Gold);
    const int activity = DataMgr::activity().GetActivityCompleteCount(ShopUI::kMaxGunActivity);
    // Four more steps take the gun from level 1 to 5. The frame before each press is needed, since
    // a second press of the same button within one frame is ignored.
    for (int level = 1; level < Constants::MaxWeaponLevel; ++level) {
        frames().Step();
        shop->OnBtnUpgradeWeaponByCoin();
    }
    EXPECT_EQ(weapons.GetSaveWeaponTable(5).lv, 5);
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(ShopUI::kMaxGunActivity), activity + 1);
    EXPECT_EQ(Offered(shop->pageWeapon.get()), std::vector<std::string>{"objMax"});
    // At the top the handler pays nothing even when called.
    coins = DataMgr::resources().Coin();
    frames().Step();
    shop->OnBtnUpgradeWeaponByCoin();
    EXPECT_EQ(DataMgr::resources().Coin(), coins);
    EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(ShopUI::kMaxGunActivity), activity + 1);
    // One message for each level bought. The dropped double tap and the press at the top level
    // have added none.
    EXPECT_EQ(sent[MessageName::UpdateCoin].size(), 5u);
}

TEST_F(Shop, AnUpgradeShortOfCoinsChangesNothingAndOpensTheCoinPage) {
    // One coin short of the first upgrade, the closest balance that must still be refused.
    DataMgr::resources().SetCoin(99);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->OnBtnUpgradeWeaponByCoin(); // gun 1 costs 100 to level 1
    EXPECT_EQ(DataMgr::weapon().GetSaveWeaponTable(1).lv, 0);
    EXPECT_EQ(DataMgr::resources().Coin(), 99);
    EXPECT_TRUE(sent[MessageName::UpdateCoin].empty());
    EXPECT_EQ(TakeTip(), ShopUI::kNoCoins);
    EXPECT_EQ(WalletPage(), IWalletUI::kCoinPage);
    // The press is reported even though nothing was bought.
    EXPECT_EQ(AnalyticsMentions("ShopUI_BtnUpgradeWeaponByCoin"), 1);
}

TEST_F(Shop, AVideoPaysOnlyWhenWatchedThroughAndOnlyOnce) {
    struct Case {
        const char* what;
        Vanta::DemoVideoMode mode;
        int presses; // in one frame
        int answers; // success reports the channel sends
        int level;   // of gun 1 afterwards
        const char* tip;
    };
    // The first two cases must pay nothing. The last three must pay exactly one level, whether the
    // button is pressed twice or the channel reports success twice.
    const Case cases[] = {
        {"no video", Vanta::DemoVideoMode::Unavailable, 1, 0, 0, ShopUI::kNoVideo},
        {"closed early", Vanta::DemoVideoMode::AlwaysFail, 1, 0, 0, ""},
        {"watched", Vanta::DemoVideoMode::Available, 1, 1, 1, ""},
        {"double tap", Vanta::DemoVideoMode::Available, 2, 1, 1, ""},
        {"answered twice", Vanta::DemoVideoMode::Available, 1, 2, 1, ""},
    };
    for (const Case& c : cases) {
        SaveWeapon& weapons = DataMgr::weapon();
        // The level carries over from the case before, so it is taken down again. Lowering by 5
        // also covers a gun already at 0, which the expected level 0 shows must not go negative.
        weapons.UpgradeWeapon(1, -5);
        SetVideos(c.mode);
        ShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr) << c.what;
        // No frame passes between the presses, which is what makes this a double tap.
        for (int i = 0; i < c.presses; ++i) shop->OnBtnUpgradeWeaponByAD();
        if (c.answers > 0) {
            // The channel answering before the count-down ends, as often as it likes.
            for (int i = 0; i < c.answers; ++i) services.sdk->InvokeVideoSuccess();
        }
        // The tip is read one frame after the press, ahead of the longer wait. Together the two
        // waits run well past the 0.5 second count-down, so a late second payment would show in
        // the level checked next.
        const std::string tip = TakeTip();
        WatchVideo();
        EXPECT_EQ(weapons.GetSaveWeaponTable(1).lv, c.level) << c.what;
        EXPECT_EQ(tip, c.tip) << c.what;
        // One level from a video is far from the top, so the activity for a finished gun must not
        // move.
        EXPECT_EQ(DataMgr::activity().GetActivityCompleteCount(ShopUI::kMaxGunActivity), 0) << c.what;
        ui()->Close<ShopUI>();
        frames().Step();
    }
}

TEST_F(Shop, AVideoAnsweredAfterTheShopClosedStillPays) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    shop->OnSelectWeapon(6);
    shop->OnBtnUnlockWeaponByAD();
    // The panel goes away while the video still runs, so the reward has to reach the save without
    // help from the panel.
    ui()->Close<ShopUI>();
    WatchVideo();
    EXPECT_TRUE(DataMgr::weapon().HasWeapon(6));
    EXPECT_EQ(DataMgr::weapon().CurrentSelectWeaponID(), 6);
    EXPECT_EQ(AnalyticsMentions("get_Video"), 1);
}

TEST_F(Shop, FightersAreBoughtEquippedAndUpgradedWithinTheirLimits) {
    SaveRole& roles = DataMgr::role();
    const int price = roles.GetRoleTable(3)->Price;
    DataMgr::resources().SetDiamond(price);
    // Exactly the five upgrade prices, 1500 in all. The balance must reach 0 at the fifth star,
    // and any wrong or repeated charge would leave an upgrade unpaid.
    DataMgr::resources().SetCoin(100 + 200 + 300 + 400 + 500);
    ShopUI* shop = OpenShop(IShopUI::kFightersPage);
    ASSERT_NE(shop, nullptr);
    shop->OnSelectRole(3);
    EXPECT_EQ(Offered(shop->pageRole.get()), (std::vector<std::string>{"btnUnlockRoleByDiamond", "btnUnlockRoleByAD"}));
    EXPECT_EQ(shop->txtRoleBuyPrice->text(), std::to_string(price));
    shop->OnBtnUnlockRoleByDiamond();
    EXPECT_TRUE(roles.HasRole(3));
    EXPECT_EQ(roles.CurrentSelectRoleID(), 3);
    EXPECT_EQ(DataMgr::resources().Diamond(), 0);
    // Unlike the gun purchase, which sends the new total, this message arrives without a value, so
    // a listener has to read the balance from the save.
    EXPECT_EQ(sent[MessageName::UpdateDiamond], std::vector<std::optional<int>>{std::nullopt}); // no data
    EXPECT_EQ(TakeTip(), ShopUI::kRoleUnlocked);

    const int hp = roles.GetRoleTable(3)->Hp;
    // The labels are checked before each purchase: at 0 stars the price is 100 and at 4 stars 500,
    // while the health shown grows by PerStarHp for each star already bought.
    for (int stars = 0; stars < Constants::MaxRoleStar; ++stars) {
        EXPECT_EQ(Offered(shop->pageRole.get()),
                  (std::vector<std::string>{"btnUpgradeRoleByCoin", "btnUpgradeRoleByAD"}));
        EXPECT_EQ(shop->txtRoleUpgratePrice->text(), std::to_string(100 * stars + 100));
        EXPECT_EQ(shop->txtRoleHp->text(), std::to_string(hp + Constants::PerStarHp * stars));
        EXPECT_EQ(shop->txtRoleAttributes[0]->text(), shop->txtRoleHp->text());
        frames().Step();
        shop->OnBtnUpgradeRoleByCoin();
    }
    EXPECT_EQ(roles.GetSaveRoleTable(3)->star, 5);
    EXPECT_EQ(DataMgr::resources().Coin(), 0);
    EXPECT_EQ(LitStars(shop->trsRoleStarRoot.get()), 5);
    EXPECT_EQ(Offered(shop->pageRole.get()), std::vector<std::string>{"objEquipedRole"});

    // The first fighter is owned but not carried: equip first, then its upgrades.
    shop->OnSelectRole(1);
    EXPECT_EQ(Offered(shop->pageRole.get()), std::vector<std::string>{"btnEquipRole"});
    shop->OnBtnEquipRole();
    EXPECT_EQ(roles.CurrentSelectRoleID(), 1);
    // The upgrade gets a frame of its own, so that what refuses it is the empty balance.
    frames().Step();
    shop->OnBtnUpgradeRoleByCoin(); // no coins left
    EXPECT_EQ(roles.GetSaveRoleTable(1)->star, 0);
    EXPECT_EQ(TakeTip(), ShopUI::kNoCoins);
    EXPECT_EQ(WalletPage(), IWalletUI::kCoinPage);
}

TEST_F(Shop, HiddenFightersOfferAClueUntilTheirEggIsSolvedThenAFreeUnlock) {
    SaveRole& roles = DataMgr::role();
    ShopUI* shop = OpenShop(IShopUI::kFightersPage);
    ASSERT_NE(shop, nullptr);
    shop->OnSelectRole(20);
    EXPECT_EQ(Offered(shop->pageRole.get()), std::vector<std::string>{"btnGetClues"});
    EXPECT_TRUE(Shown(shop->objHiddenRole.get()));
    // The clue is the reward of this video: afterwards a box shows the text, and the fighter is
    // still not owned.
    shop->OnBtnGetClues();
    WatchVideo();
    frames().Step(3);
    TipBoxUI* box = ui()->GetBase<TipBoxUI>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtMessage->text(), "狂点角色10下.");
    EXPECT_FALSE(roles.HasRole(20));
    ui()->Close<TipBoxUI>();

    // Solved elsewhere: the message refreshes the detail.
    roles.SetHiddenRoleStatus(20);
    // The detail is read straight after Send with no frame in between, so the listener has to
    // refresh it during the call.
    Korvo::Event()->Send(MessageName::UpdateHiddenRole);
    EXPECT_EQ(Offered(shop->pageRole.get()), std::vector<std::string>{"btnUnlockHiddenRoleByAD"});
    // This unlock also goes through a video, and it equips the fighter as well as adding it.
    shop->OnBtnUnlockHiddenRoleByAD();
    WatchVideo();
    EXPECT_TRUE(roles.HasRole(20));
    EXPECT_EQ(roles.CurrentSelectRoleID(), 20);
    EXPECT_FALSE(Shown(shop->objHiddenRole.get()));
    EXPECT_EQ(Offered(shop->pageRole.get()), (std::vector<std::string>{"btnUpgradeRoleByCoin", "btnUpgradeRoleByAD"}));
}

TEST_F(Shop, TheStageMovesAsideOnlyForFighterNineteenWhileItsGemIsBehindIt) {
    ShopUI* shop = OpenShop(IShopUI::kFightersPage);
    ASSERT_NE(shop, nullptr);
    Engine::RectTransform* stage = shop->trsStage->gameObject()->rectTransform();
    // Taken before any drag, as the position that each later refresh has to restore.
    const Engine::Vector2 home = stage->anchoredPosition();
    VantaFramework::UIListener* drag = shop->trsStage->gameObject()->GetComponent<VantaFramework::UIListener>();
    ASSERT_NE(drag, nullptr);
    struct Case {
        int role;
        bool gemHeld;
        bool moves;
    };
    // The order of the cases matters: a gem stays in the save once it is held, so fighter 19
    // without the gem has to come first.
    for (const Case c : {Case{5, false, false}, Case{19, false, true}, Case{19, true, false}}) {
        if (c.gemHeld) DataMgr::role().GetThanosGem(0);
        shop->OnSelectRole(c.role);
        EXPECT_EQ(stage->anchoredPosition(), home);
        Engine::PointerEventData event;
        event.position = Engine::Vector2{100, 100};
        // Calls the listener directly with a made-up pointer position. Only whether the stage left
        // its home is checked, not how far it went.
        drag->OnBeginDrag(event);
        drag->OnDrag(event);
        drag->OnEndDrag(event);
        EXPECT_EQ(stage->anchoredPosition() != home, c.moves) << c.role;
        // Choosing another fighter refreshes the detail, and it leaves the next pass with a
        // fighter that is not the one already shown.
        shop->OnSelectRole(1);
        EXPECT_EQ(stage->anchoredPosition(), home) << "the next refresh puts it back";
    }
}

TEST_F(Shop, ThePortraitIsTheLastSelectedFighterHoldingTheShownGun) {
    DataMgr::weapon().UnlockWeapon(7);
    ShopUI* shop = OpenShop(IShopUI::kFightersPage);
    ASSERT_NE(shop, nullptr);
    // The portrait is loaded over a few frames after the lists are ready.
    frames().Step(5);
    ASSERT_NE(shop->m_CurrentRoleSpineObj.get(), nullptr);
    EXPECT_EQ(shop->m_CurrentRoleSpineObj->m_RoleID, 1);
    // Two selections before the first portrait arrives: the second one is shown.
    shop->OnSelectRole(4);
    shop->OnSelectRole(6);
    frames().Step(5);
    RoleSpineController* shown = shop->m_CurrentRoleSpineObj.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_RoleID, 6);
    int active = 0;
    // Fighter 4 was overtaken by 6, but its portrait may still arrive. It has to be kept hidden,
    // or two fighters would stand on the stage together.
    for (const Transform* portrait : shop->trsRoleSpineRoot->children()) active += Shown(portrait);
    EXPECT_EQ(active, 1);
    // Fighters 1, 4 and 6. The number must not grow when one of them is chosen again.
    EXPECT_EQ(shop->trsRoleSpineRoot->childCount(), 3); // one each, cached
    shop->OnSelectRole(4);
    // No frame has passed since the selection, which a fresh load would have needed.
    EXPECT_EQ(shop->m_CurrentRoleSpineObj->m_RoleID, 4); // from the cache, at once
    EXPECT_EQ(shop->trsRoleSpineRoot->childCount(), 3);

    shop->OnSelectWeapon(7);
    frames().Step(3);
    EXPECT_TRUE(Shown(shop->m_CurrentRoleSpineObj->imgGun.get()));
    // Captures from just before closing, so that errors raised while the panel and its portraits
    // are torn down are the ones counted.
    Engine::LogCapture log;
    ui()->Close<ShopUI>();
    frames().Step(2);
    EXPECT_EQ(ui()->GetBase<ShopUI>(), nullptr);
    EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0);
}

TEST(ShopFromHome, EachHomeButtonOpensItsPageAndTheShopGivesTheHomeBackOnReturn) {
    struct Case {
        // A pointer to member, so that one body can press either home button on whichever home
        // screen the pass has opened.
        Engine::Ref<Engine::Button> HomeUI::*button;
        bool gunsPage;
    };
    for (const Case c : {Case{&HomeUI::btnWeapons, true}, Case{&HomeUI::btnRole, false}}) {
        // Declared ahead of the run so that it outlives it. Both are made anew for each button, so
        // nothing saved in the first pass reaches the second.
        TempPrefs prefs;
        HomeRun::Run run;
        DataMgr::activity().isFirstLoginInToday = false; // no sign-in pop-up in the way
        HomeUI* home = run.OpenHome();
        ASSERT_NE(home, nullptr);
        (home->*c.button)->onClick().Invoke();
        ASSERT_TRUE(run.StepUntil([&run] { return run.ui()->GetBase<ShopUI>() != nullptr; }, 20));
        ShopUI* shop = run.ui()->GetBase<ShopUI>();
        run.StepUntil([shop] { return shop->ListsBuilt(); }, 400);
        EXPECT_EQ(shop->pageWeapon->gameObject()->activeSelf(), c.gunsPage);
        EXPECT_EQ(shop->pageRole->gameObject()->activeSelf(), !c.gunsPage);
        EXPECT_EQ(shop->btnWeapon->isOn(), c.gunsPage);
        // The home screen is hidden and not closed, which is why the same pointer can be checked
        // again after the return.
        EXPECT_FALSE(home->gameObject()->activeSelf());
        shop->btnReturn->onClick().Invoke();
        // The outcome of the wait is not looked at here; the check below fails if the shop is
        // still open when the limit is reached.
        run.StepUntil([&run] { return run.ui()->GetBase<ShopUI>() == nullptr; }, 10);
        EXPECT_EQ(run.ui()->GetBase<ShopUI>(), nullptr);
        EXPECT_TRUE(home->gameObject()->activeSelf());
    }
}

TEST_F(Shop, ThePartsStandApartAndEveryNameFitsItsBox) {
    // Owned but not carried, so the loop also meets the equip button. Gun 1 brings the upgrade
    // buttons and the locked guns their unlock buttons.
    DataMgr::weapon().UnlockWeapon(2);
    ShopUI* shop = OpenShop(IShopUI::kGunsPage);
    ASSERT_NE(shop, nullptr);
    const Transform* panel = shop->transform();
    PanelChecks::ExpectApart(panel, {"btnReturn", "tabs", "pageWeapon/list", "trsStage", "pageWeapon/detail"});
    // Every gun in the detail, each with the buttons of its state.
    for (const Table::WeaponTable* gun : DataMgr::weapon().GetAllWeaponTable()) {
        SCOPED_TRACE(gun->Name);
        shop->OnSelectWeapon(gun->ID);
        PanelChecks::ExpectTextsFit(panel);
        std::vector<std::string> parts{"pageWeapon/detail/txtWeaponName", "pageWeapon/detail/trsWeaponStarRoot",
                                       "pageWeapon/detail/attrs"};
        // The buttons differ from state to state, so they are added to the fixed parts after the
        // gun has been selected.
        for (const std::string& offered : Offered(shop->pageWeapon.get()))
            parts.push_back("pageWeapon/detail/" + offered);
        PanelChecks::ExpectApart(panel, parts);
    }
    // The fighter page must be on show before its details are measured, since Offered finds
    // nothing on a hidden page.
    shop->btnRole->SetIsOn(true);
    PanelChecks::ExpectApart(panel, {"pageRole/list", "trsStage", "pageRole/detail"});
    // Walks the built list and not the table, so the fighters the shop leaves out are not
    // selected.
    for (const auto& item : shop->m_ObjShopRoleList) {
        SCOPED_TRACE(item->id());
        shop->OnSelectRole(item->id());
        PanelChecks::ExpectTextsFit(panel);
        std::vector<std::string> parts{"pageRole/detail/txtRoleName", "pageRole/detail/trsRoleStarRoot",
                                       "pageRole/detail/attrs", "pageRole/detail/hp"};
        for (const std::string& offered : Offered(shop->pageRole.get())) parts.push_back("pageRole/detail/" + offered);
        PanelChecks::ExpectApart(panel, parts);
    }
}
