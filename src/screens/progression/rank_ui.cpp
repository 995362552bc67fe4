/*
 * Fills a strip of rank cards from the rank table and the save, and pays a rank's award when its
 * button is pressed. OnInit draws the bar and gives each child of the strip to SetRankItem, which
 * adds a collect listener only where an award is still open. A press goes to ReceiveAward for the
 * checks, then to PayAward, which changes the save and starts FlyIn. The flight effects belong to
 * the UIManager, so a running flight blocks the next collection. HomeUI is hidden on opening and
 * shown again on close.
 */
#include "screens/progression/rank_ui.h"

#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "data/tables/table_enums.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/res_fly_effect.h"
#include "services/game/sdk_extension.h"

#include <string>

namespace Scrapfur {

namespace {

const char* const kHomeUI = "HomeUI";

// Joins a label and an amount for an award line: "金币" with 500 gives "金币×500".
std::string Row(const std::string& label, int amount) { return label + "×" + std::to_string(amount); }

} // namespace

void RankUI::Awake() {
    btnReturn = Find<Engine::Button>("btnReturn");
    imgFill = Find<Engine::Image>("expBar/imgFill");
    scrollRect = Find<Engine::ScrollRect>("scrollRect");
    trsRankIconRoot = Find<Engine::Transform>("scrollRect/Viewport/Content");
}

void RankUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Hide();
    SetExpFill();
    AddListener(btnReturn.get(), [this] { OnBtnReturn(); });
    if (Engine::Transform* root = trsRankIconRoot.get())
        for (int i = 0; i < root->childCount(); ++i) SetRankItem(i);
}

void RankUI::OnShow() {
    SdkExtension::ShowInters("RankUI");
    SdkExtension::ShowBanner(Vanta::BannerType::Bottom);
}

void RankUI::OnClose() {
    if (BaseUI* home = VantaFramework::Korvo::UI()->GetBase(kHomeUI)) home->Show();
}

void RankUI::SetExpFill(bool /*animation*/) {
    const int exp = DataMgr::militaryRank().Exp();
    // Cast first, because an integer division would give 0 until the maximum is reached. With half
    // of MaxExp, progress is 0.5: the bar is half full and the strip opens at its middle.
    const float progress = static_cast<float>(exp) / static_cast<float>(Constants::MaxExp);
    SetFill(imgFill.get(), progress);
    SetText(Find<Engine::Text>("expBar/txtExp"), std::to_string(exp) + "/" + std::to_string(Constants::MaxExp));
    if (Engine::ScrollRect* strip = scrollRect.get()) strip->SetHorizontalNormalizedPosition(progress);
}

void RankUI::SetAwardRows(Engine::Transform* item, int rankID) {
    const Table::MilitaryRankTable* record = DataMgr::militaryRank().GetMilitaryRankTable(rankID);
    auto row = [&](const char* name, bool shown, const std::string& words) {
        Engine::Transform* line = Find<Engine::Transform>(item, std::string("awards/") + name);
        // Each line is switched on or off explicitly, so the state it has in the layout does not
        // matter; text is written only to lines that show.
        SetActive(line ? line->gameObject() : nullptr, shown);
        if (shown) SetText(Find<Engine::Text>(line, "txt"), words);
    };
    // A RoleID of 0 or less means no fighter. An ID the role table does not know gives null as
    // well and hides the line.
    const Table::RoleTable* role =
        record && record->RoleID > 0 ? DataMgr::role().GetRoleTable(record->RoleID) : nullptr;
    row("talent", record && record->Talent > 0, record ? Row("天赋点", record->Talent) : "");
    row("role", role != nullptr, role ? role->Name : "");
    // Only the coins are paid when a rank names both.
    row("coin", record && record->Gold > 0, record ? Row("金币", record->Gold) : "");
    // With Gold 200 and Diamond 10 the test Gold <= 0 fails and this line stays hidden, in step
    // with the else-if in PayAward.
    row("diamond", record && record->Gold <= 0 && record->Diamond > 0, record ? Row("钻石", record->Diamond) : "");
}

void RankUI::SetRankItem(int index) {
    Engine::Transform* item = trsRankIconRoot ? trsRankIconRoot->GetChild(index) : nullptr;
    if (!item) return;
    // Children count from 0 and ranks from 1, so index 4 is rank 5; ReceiveAward goes back with
    // rankID - 1.
    const int rankID = index + 1;
    SaveMilitaryRank& rank = DataMgr::militaryRank();
    const Table::MilitaryRankTable* record = rank.GetMilitaryRankTable(rankID);
    // A card without a table row keeps its layout as it is and gets no listener.
    if (!record) return;
    SetText(Find<Engine::Text>(item, "txtRankName"), record->Name);
    SetText(Find<Engine::Text>(item, "txtExp"), "经验" + std::to_string(record->Exp));
    SetAwardRows(item, rankID);
    // The rank the player holds stands out in gold.
    if (rankID == rank.MilitaryRankLevel()) LoadSpriteAsync(item, "UIArt/rank_card_now");
    Engine::Button* button = Find<Engine::Button>(item, "btnReceiveAward");
    if (!button) return;
    if (rankID == 1) {
        // The first rank is where everyone starts: nothing to collect.
        SetActive(button, false);
        return;
    }
    if (rank.IsReceivedMilitaryRankAward(rankID)) {
        SetActive(Find<Engine::Transform>(button, "imgAwarded"), true);
        return;
    }
    // Reached but not collected: the button's own image gives way to imgBright. ReceiveAward turns
    // both back after paying.
    if (rank.Exp() >= record->Exp) {
        if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(false);
        SetActive(Find<Engine::Transform>(button, "imgBright"), true);
    }
    // Added whether or not the rank is reached; on a card still out of reach, the press ends in
    // the tip about the rank being too low.
    AddListener(button, [this, rankID] { ReceiveAward(rankID); });
}

bool RankUI::FlyInPlaying() const {
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    const VantaFramework::ResFlyEffect* coin = ui->CoinEffect();
    const VantaFramework::ResFlyEffect* diamond = ui->DiamondEffect();
    // An effect that is not there counts as not playing.
    return (coin && coin->isPlaying()) || (diamond && diamond->isPlaying());
}

void RankUI::FlyIn(Table::ResourcesType type, int amount, Engine::Vector3 from) {
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    const VantaFramework::MessageName update = type == Table::ResourcesType::coin
                                                   ? VantaFramework::MessageName::UpdateCoin
                                                   : VantaFramework::MessageName::UpdateDiamond;
    const bool loaded = (type == Table::ResourcesType::coin ? ui->CoinEffect() : ui->DiamondEffect()) != nullptr;
    if (!loaded) {
        // Nothing would fly and nothing would call back: the counters still learn of the award,
        // and the strip must not stay frozen.
        VantaFramework::Korvo::Event()->Send(update);
        return;
    }
    // Held still while the icons fly, so they leave from where the button is.
    if (scrollRect) scrollRect->SetEnabled(false);
    Engine::Ref<RankUI> self(this);
    ui->PlayResAni(type, amount, from, [self, update] {
        // The counters are told even if the panel was closed during the flight; only unfreezing
        // the strip needs the live panel.
        VantaFramework::Korvo::Event()->Send(update);
        if (RankUI* live = self.get())
            if (Engine::ScrollRect* strip = live->scrollRect.get()) strip->SetEnabled(true);
    });
}

std::string RankUI::PayAward(const Table::MilitaryRankTable& record, Engine::Vector3 from) {
    // Points, fighter, coins and the received mark reach the file together: a save cut short
    // can neither lose the award nor leave it to be collected again.
    VantaFramework::SaveKit::Batch oneSave;
    std::string message;
    if (record.Talent > 0) {
        DataMgr::talent().AddTalent(record.Talent);
        // The tab parts this from what follows: Talent 2 and Gold 100 give "获得天赋点:2", a tab, then
        // "获取金币:100".
        message += "获得天赋点:" + std::to_string(record.Talent) + "\t";
    }
    if (record.RoleID > 0) {
        PlayAudio("Sfx/sfx_getAward");
        DataMgr::role().UnlockRole(record.RoleID);
        const Table::RoleTable* role = DataMgr::role().GetRoleTable(record.RoleID);
        // Without a table row the ID itself serves as the name, so 12 appears as "12" in the tip
        // and the report.
        const std::string name = role ? role->Name : std::to_string(record.RoleID);
        SdkExtension::ReportRoleEvent(name, SS_Role::get_RankReward);
        message += "获取角色:" + name;
    }
    SaveResources& wallet = DataMgr::resources();
    if (record.Gold > 0) {
        // The wallet changes before FlyIn, which sends the update message at once when no effect
        // is loaded; counters reading the wallet then must find the new total. With 300 coins and
        // Gold 50 that is 350.
        wallet.SetCoin(wallet.Coin() + record.Gold);
        FlyIn(Table::ResourcesType::coin, record.Gold, from);
        message += "获取金币:" + std::to_string(record.Gold);
        SdkExtension::ReportResEvent(Table::ResourcesType::coin, record.Gold, SS_Res::get_Rank);
    } else if (record.Diamond > 0) {
        wallet.SetDiamond(wallet.Diamond() + record.Diamond);
        FlyIn(Table::ResourcesType::diamond, record.Diamond, from);
        message += "获取钻石:" + std::to_string(record.Diamond);
        SdkExtension::ReportResEvent(Table::ResourcesType::diamond, record.Diamond, SS_Res::get_Rank);
    }
    // The mark is set while oneSave is still in scope. Moved out to the caller, it would no longer
    // share a save with the payments above.
    DataMgr::militaryRank().ReceiveMilitaryRankAward(record.ID);
    return message;
}

void RankUI::ReceiveAward(int rankID) {
    // Drops the press without paying, and the player can press again later. With two flights at
    // once, the first to land would unfreeze the strip under the second.
    if (FlyInPlaying()) return;
    SaveMilitaryRank& rank = DataMgr::militaryRank();
    const Table::MilitaryRankTable* record = rank.GetMilitaryRankTable(rankID);
    // A collected award keeps its button without a handler; this guards a second call all the same.
    if (!record || rank.IsReceivedMilitaryRankAward(rankID)) return;
    if (rank.Exp() < record->Exp) {
        ShowTips("军衔等级不够.");
        return;
    }
    Engine::Transform* item = trsRankIconRoot ? trsRankIconRoot->GetChild(rankID - 1) : nullptr;
    Engine::Button* button = item ? Find<Engine::Button>(item, "btnReceiveAward") : nullptr;
    // Read before paying, because PayAward starts the flight from this point. Without a button the
    // award is still paid, from a default position.
    const Engine::Vector3 from = button ? button->transform()->position() : Engine::Vector3{};
    ShowTips(PayAward(*record, from));

    if (!button) return;
    // Gives the card the look SetRankItem would give a collected award, so the strip need not be
    // rebuilt.
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetEnabled(true);
    button->onClick().RemoveAllListeners();
    SetActive(Find<Engine::Transform>(button, "imgAwarded"), true);
    SetActive(Find<Engine::Transform>(button, "imgBright"), false);
}

void RankUI::OnBtnReturn() {
    PlayClickSFX();
    Close();
}

} // namespace Scrapfur
