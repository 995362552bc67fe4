/*
 * Runs the competitive mode menu, from its made-up online figures to the handover to matchmaking.
 * Awake finds the buttons and fills two lists in card order, which OnShow walks by index, and
 * OnInit ties each button to its handler. A mode button first writes its mode into the shared
 * GameData and then goes through EnterGame, which decides about the fighter offer and passes
 * everything to ModeEntry.
 */
#include "screens/flow/athletics_ui.h"

#include "battle/core/game_data.h"
#include "data/save/data_mgr.h"
#include "data/tables/operation_mgr.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/ui/anchor_slide.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/flow/mode_entry.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

// The order is a contract: Awake takes the buttons by index from here, and txtCounts and objTips
// follow the same order.
constexpr const char* kCards[] = {"main/cards/btnSingle", "main/cards/btnTeam", "main/cards/btnBursh"};

} // namespace

void AthleticsUI::Awake() {
    animator = Find<Engine::AnchorSlide>("main/cards");
    btnReturn = Find<Engine::Button>("main/btnReturn");
    btnSingle = Find<Engine::Button>(kCards[0]);
    btnTeam = Find<Engine::Button>(kCards[1]);
    btnBursh = Find<Engine::Button>(kCards[2]);
    for (const char* card : kCards) {
        txtCounts.emplace_back(Find<Engine::Text>(fmt::format("{}/online/txtCount", card)));
        Engine::Transform* badge = Find<Engine::Transform>(fmt::format("{}/objTip", card));
        // A card without a badge still adds an empty entry, so index i means the same card in both
        // lists.
        objTips.emplace_back(badge ? badge->gameObject() : nullptr);
    }
}

void AthleticsUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    AddListener(btnReturn.get(), [this] { OnBtnReturn(); });
    AddListener(btnSingle.get(), [this] { OnBtnSingle(); });
    AddListener(btnTeam.get(), [this] { OnBtnTeam(); });
    AddListener(btnBursh.get(), [this] { OnBtnBursh(); });
}

void AthleticsUI::OnShow() {
    VantaFramework::Korvo::UI()->HideUI("HomeUI");
    SetActive(btnTeam.get(), OperationMgr::rc_show_team_game);
    for (size_t i = 0; i < txtCounts.size(); ++i) {
        // The upper bound is exclusive, hence the + 1: Range(5000, 50000) gives 49999 at most.
        const int online = Engine::Random::Range(kMinOnline, kMaxOnline + 1);
        SetText(txtCounts[i].get(), online);
        // A figure of exactly 20000 shows no badge; 20001 does.
        if (i < objTips.size()) SetActive(objTips[i].get(), online > kHotOnline);
    }
    if (Vanta::VantaSdk::Instance()->GetChannelName() != Vanta::ChannelName::Oppo)
        SdkExtension::ShowInters("AthleticsUI");
    SdkExtension::HideBanner();
}

void AthleticsUI::OnHide() { VantaFramework::Korvo::UI()->ShowUI("HomeUI"); }

void AthleticsUI::OnBtnReturn() {
    PlayClickSFX();
    Hide();
}

void AthleticsUI::OnBtnSingle() {
    PlayClickSFX();
    GameData::Set(GameModelType::Single, GameTemeType::PVP_Single);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "AthleticsUI_BtnSingle");
}

void AthleticsUI::OnBtnTeam() {
    PlayClickSFX();
    GameData::Set(GameModelType::Team, GameTemeType::PVP_Team);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "AthleticsUI_BtnTeam");
}

void AthleticsUI::OnBtnBursh() {
    PlayClickSFX();
    GameData::Set(GameModelType::Blast, GameTemeType::PVP_Team);
    EnterGame(kRoleCount, ModeEntry::kRecommendRoleUI, "AthleticsUI_BtnBursh");
}

void AthleticsUI::EnterGame(int roleCount, const std::string& uiName, const std::string& fromName) {
    SaveUserInfo& user = DataMgr::userInfo();
    // Read before the flag is cleared, so a new user still skips the offer on this entry.
    const bool skipOffer = DataMgr::role().HasAllNoramlRole() || user.isNewUser.Value();
    if (skipOffer) user.isNewUser.SetValue(false);
    ModeEntry::EnterGame(roleCount, uiName, fromName, skipOffer);
}

} // namespace Scrapfur
