/*
 * Fills the player card from the save and keeps it in step through messages. Awake finds the
 * widgets, draws the card when the save is loaded, then wires the buttons and registers the three
 * handlers that OnDestroy removes. The handlers ignore the message's data and read DataMgr again,
 * so the save must hold the new value before the message goes out. A coin, diamond or name message
 * redraws its own label only; rank, experience and the rank icon change only through Refresh.
 */
#include "screens/progression/obj_player_info.h"

#include "data/save/data_mgr.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/setting_ui.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

#include <string>

namespace Scrapfur {

using VantaFramework::MessageData;
using VantaFramework::MessageName;

void ObjPlayerInfo::Awake() {
    imgRankIcon = Find<Engine::Image>("imgRankIcon");
    txtName = Find<Engine::Text>("txtName");
    txtRank = Find<Engine::Text>("txtRank");
    txtRankLv = Find<Engine::Text>("txtRankLv");
    txtExp = Find<Engine::Text>("expBar/txtExp");
    btnCoin = Find<Engine::Button>("btnCoin");
    btnDiamond = Find<Engine::Button>("btnDiamond");
    btnSetting = Find<Engine::Button>("btnSetting");
    txtCoinCount = Find<Engine::Text>("btnCoin/txtCoinCount");
    txtDiamondCount = Find<Engine::Text>("btnDiamond/txtDiamondCount");
    trsCoin = Find<Engine::Transform>("btnCoin/trsCoin");
    trsDiamond = Find<Engine::Transform>("btnDiamond/trsDiamond");

    // A card built before the save is loaded (the asset walk) shows its layout's texts.
    if (DataMgr::IsInitialized()) {
        Refresh();
        // Refresh leaves the name alone, so it is set here once and afterwards by OnUpdateName.
        SetText(txtName.get(), DataMgr::userInfo().userName.Value());
    }
    AddListener(btnCoin.get(), [this] { OpenWallet(false); });
    AddListener(btnDiamond.get(), [this] { OpenWallet(true); });
    AddListener(btnSetting.get(), [this] {
        PlayClickSFX();
        OpenUI<SettingUI>();
    });
    RegistEvent(MessageName::UpdateCoin, {this, &ObjPlayerInfo::OnUpdateCoin});
    RegistEvent(MessageName::UpdateDiamond, {this, &ObjPlayerInfo::OnUpdateDiamond});
    RegistEvent(MessageName::UpdateName, {this, &ObjPlayerInfo::OnUpdateName});
}

void ObjPlayerInfo::OnDestroy() {
    // Each removal names the same message, object and method as its registration in Awake; a
    // handler added there needs its counterpart here, or messages could still reach a destroyed
    // card.
    RemoveEvent(MessageName::UpdateCoin, {this, &ObjPlayerInfo::OnUpdateCoin});
    RemoveEvent(MessageName::UpdateDiamond, {this, &ObjPlayerInfo::OnUpdateDiamond});
    RemoveEvent(MessageName::UpdateName, {this, &ObjPlayerInfo::OnUpdateName});
    Release(imgRankIcon.get());
}

void ObjPlayerInfo::Refresh() {
    SetText(txtCoinCount.get(), DataMgr::resources().Coin());
    SetText(txtDiamondCount.get(), DataMgr::resources().Diamond());
    const SaveMilitaryRank& rank = DataMgr::militaryRank();
    const int level = rank.MilitaryRankLevel();
    SetText(txtRankLv.get(), level);
    const Table::MilitaryRankTable* current = rank.GetCurrentMilitaryRankTable();
    const Table::MilitaryRankTable* next = rank.GetNextMilitaryRankTable();
    SetText(txtRank.get(), current ? current->Name : std::string());
    // At the top rank there is no next row, so the player's own experience stands in for the goal.
    // With 350 points and a next rank at 500 the text is "350/500"; with no next rank it is
    // "350/350".
    SetText(txtExp.get(), fmt::format("{0}/{1}", rank.Exp(), next ? next->Exp : rank.Exp()));
    if (Engine::Image* icon = imgRankIcon.get()) {
        LoadSpriteAsync(icon, "RankIcon/imgRank_" + std::to_string(level), [](Engine::Image* image) {
            // The native size has to be set first, because the rect's size is then read as the
            // picture's proportions. A 200 by 160 picture ends up 40 wide and 160 * 40 / 200 = 32
            // high. A zero width skips the scaling and so the division.
            image->SetNativeSize();
            auto* rect = image->gameObject()->rectTransform();
            const Engine::Vector2 size = rect->size();
            if (size.x > 0) rect->SetSize({kRankIconWidth, size.y * kRankIconWidth / size.x});
        });
    }
}

void ObjPlayerInfo::OnUpdateCoin(const MessageData* /*data*/) {
    SetText(txtCoinCount.get(), DataMgr::resources().Coin());
    if (Engine::Transform* icon = trsCoin.get()) icon->SetLocalScale(Engine::Vector3::one());
}

void ObjPlayerInfo::OnUpdateDiamond(const MessageData* /*data*/) {
    SetText(txtDiamondCount.get(), DataMgr::resources().Diamond());
    if (Engine::Transform* icon = trsDiamond.get()) icon->SetLocalScale(Engine::Vector3::one());
}

void ObjPlayerInfo::OnUpdateName(const MessageData* /*data*/) {
    SetText(txtName.get(), DataMgr::userInfo().userName.Value());
}

void ObjPlayerInfo::OpenWallet(bool diamondPage) {
    PlayClickSFX();
    const auto page = diamondPage ? CoinAndDiamondUI::Page::Diamond : CoinAndDiamondUI::Page::Coin;
    // The page is captured by value, so the callback does not depend on this function's locals
    // still existing when it runs.
    OpenUI<CoinAndDiamondUI>([page](CoinAndDiamondUI* wallet) { wallet->OpenPage(page); });
    SdkExtension::ReportUIEvent("CoinAndDiamondUI", diamondPage ? "ResUI_BtnDiamond" : "ResUI_BtnCoin", -1);
}

} // namespace Scrapfur
