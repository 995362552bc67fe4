/*
 * Offers a coin pack and a diamond pack, each paid for with a rewarded video. Awake wires the
 * buttons, OnInit picks the page from the arguments, and both collect buttons lead into Receive
 * with their own amount, scene and report tag. Receive credits the wallet only inside the callback
 * it hands to ShowAD.
 */
#include "screens/progression/coin_and_diamond_ui.h"

#include "data/save/data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/common/popup_animation.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <any>

namespace Scrapfur {

using Table::ResourcesType;
using VantaFramework::MessageName;

void CoinAndDiamondUI::Awake() {
    imgMask = Find<Engine::Image>("imgMask");
    main = Find<Engine::Transform>("main");
    page1 = Find<Engine::Transform>("main/page1");
    page2 = Find<Engine::Transform>("main/page2");
    btnClose = Find<Engine::Button>("main/btnClose");
    btnReceiveCoin = Find<Engine::Button>("main/page1/btnReceiveCoin");
    btnReceiveDiamond = Find<Engine::Button>("main/page2/btnReceiveDiamond");
    btnCalcel1 = Find<Engine::Button>("main/page1/btnCalcel1");
    btnCalcel2 = Find<Engine::Button>("main/page2/btnCalcel2");
    for (Engine::Button* close : {btnClose.get(), btnCalcel1.get(), btnCalcel2.get()})
        AddListener(close, [this] { OnBtnClose(); });
    AddListener(btnReceiveCoin.get(),
                [this] { Receive(ResourcesType::coin, kCoinPack, kCoinScene, SS_Res::get_CoinGiftPack); });
    AddListener(btnReceiveDiamond.get(),
                [this] { Receive(ResourcesType::diamond, kDiamondPack, kDiamondScene, SS_Res::get_DiamondGiftPack); });
}

void CoinAndDiamondUI::OnInit(const VantaFramework::ObjectArgs& args) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a first
    // argument that is not a Page, such as a plain int, opens the coin page just as an empty list
    // does.
    const Page* page = args.empty() ? nullptr : std::any_cast<Page>(&args.front());
    OpenPage(page ? *page : Page::Coin);
}

void CoinAndDiamondUI::OnShow() {
    PopupAnimation::Open(imgMask.get(), main.get());
    SdkExtension::ShowInters("CoinAndDiamondUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void CoinAndDiamondUI::OpenPage(Page page) {
    SetActive(page1.get(), page == Page::Coin);
    SetActive(page2.get(), page == Page::Diamond);
}

void CoinAndDiamondUI::OnBtnClose() {
    PlayClickSFX();
    PopupAnimation::Close(this, imgMask.get(), main.get());
    // A fly-in dropped because its emitter was busy never sends its update: the counters catch
    // up here.
    SendEvent(MessageName::UpdateCoin);
    SendEvent(MessageName::UpdateDiamond);
}

void CoinAndDiamondUI::Receive(ResourcesType type, int amount, const std::string& scene, SS_Res report) {
    PlayClickSFX();
    // Reported before the availability check, so a tap with no video ready counts as a click too.
    SdkExtension::Report_RewardAd_BtnClick(scene);
    if (!Vanta::VantaSdk::Instance()->GetVideoFlag()) {
        ShowTips("暂无广告");
        return;
    }
    // The callback captures copies of its three values and leaves out scene, a reference that may
    // not outlive this call.
    SdkExtension::ShowAD(scene, [type, amount, report] {
        SaveResources& wallet = DataMgr::resources();
        const bool coin = type == ResourcesType::coin;
        // Credited before the fly-in starts, so a dropped animation delays the counter but costs
        // the player nothing.
        if (coin) wallet.SetCoin(wallet.Coin() + amount);
        else wallet.SetDiamond(wallet.Diamond() + amount);
        // The panel may be gone by the time the video ends: nothing here touches it.
        const MessageName update = coin ? MessageName::UpdateCoin : MessageName::UpdateDiamond;
        // The counter's update waits for the end of the fly-in, and the message is captured by
        // value because this callback has returned by then.
        VantaFramework::Korvo::UI()->PlayResAni(type, amount,
                                                [update] { VantaFramework::Korvo::Event()->Send(update); });
        SdkExtension::ReportResEvent(type, amount, report);
    });
}

} // namespace Scrapfur
