#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event/event_manager.h"
#include "framework/event/message_name.h"
#include "home_run.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/obj_player_info.h"
#include "support/temp_prefs.h"

#include <gtest/gtest.h>

using namespace Scrapfur;

// The home screen carries the player card; the coins and diamonds that fly in from any panel
// land on its counters, and the counters follow the wallet.
TEST(HomeCard, TheCardIsOnTheHomeScreenAndTheFlyInsLandOnItsCounters) {
    TempPrefs prefs;
    HomeRun::Run run;
    DataMgr::activity().isFirstLoginInToday = false;
    DataMgr::resources().SetCoin(1234);
    HomeUI* home = run.OpenHome();
    ASSERT_NE(home, nullptr);
    ObjPlayerInfo* card = nullptr;
    ASSERT_TRUE(run.StepUntil([&] {
        card = home->transform()->gameObject()->GetComponentInChildren<ObjPlayerInfo>();
        return card != nullptr;
    }));
    EXPECT_EQ(card->transform()->parent(), home->transform()->Find("main/ObjPlayerInfo"));
    EXPECT_EQ(card->txtCoinCount->text(), "1234");
    EXPECT_EQ(card->txtName->text(), DataMgr::userInfo().userName.Value());

    Engine::Transform* effects = run.ui()->effectRoot();
    ASSERT_NE(effects, nullptr);
    run.StepUntil([] { return false; }, 1);
    EXPECT_EQ(effects->Find("CoinTarget")->position(), card->trsCoin->position());
    EXPECT_EQ(effects->Find("DiamondTarget")->position(), card->trsDiamond->position());

    DataMgr::resources().SetDiamond(77);
    VantaFramework::Korvo::Event()->Send(VantaFramework::MessageName::UpdateDiamond);
    EXPECT_EQ(card->txtDiamondCount->text(), "77");

    // Its counters open the wallet on their own page.
    card->btnDiamond->onClick().Invoke();
    ASSERT_TRUE(run.StepUntil([&] { return run.ui()->GetBase<CoinAndDiamondUI>() != nullptr; }, 10));
    EXPECT_TRUE(run.ui()->GetBase<CoinAndDiamondUI>()->page2->gameObject()->activeSelf());
}
