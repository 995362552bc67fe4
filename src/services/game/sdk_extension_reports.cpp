/*
 * Builds the game's analytics events and passes them to the platform SDK. An event report fills an
 * ordered KVItems, in which enum keys and values are spelled by NameOf, and hands it to
 * DoEventMultiple, which forwards it to the VantaSdk singleton; user properties go to the same
 * singleton through SetUserProperty. The game and gun reports also read equipment, rank and level
 * from the DataMgr stores, so these must be initialised first. The game report writes as well: it
 * advances the saved play counter.
 */
#include "services/game/sdk_extension.h"

#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "engine/core/log.h"
#include "services/sdk/vanta_sdk.h"

#include <fmt/format.h>

namespace Scrapfur {

using Vanta::EventLevel;
using Vanta::KVItems;

namespace {

// Groups actions by spelling, not by value: "end_" matches end_Win, end_Lose and end_Hide.
// Renaming an entry in the NameOf tables can therefore change which fields a report carries.
template <class E>
bool NameContains(E member, std::string_view part) {
    return NameOf(member).find(part) != std::string_view::npos;
}

// Without a table row for the selection the text is empty, and the game report still sends the
// field.
std::string EquippedRoleName() {
    const Table::RoleTable* role = DataMgr::role().GetCurrentSelectRoleTable();
    return role ? role->Name : std::string();
}

std::string EquippedGunName() {
    const Table::WeaponTable* gun = DataMgr::weapon().GetWeaponTable(DataMgr::weapon().CurrentSelectWeaponID());
    return gun ? gun->Name : std::string();
}

// Joins level and rank name with an underscore. A level without a table row keeps its number, so
// level 7 would give "7_".
std::string RankText() {
    const int level = DataMgr::militaryRank().MilitaryRankLevel();
    const Table::MilitaryRankTable* rank = DataMgr::militaryRank().GetMilitaryRankTable(level);
    return fmt::format("{}_{}", level, rank ? rank->Name : std::string());
}

} // namespace

void SdkExtension::ReportUIEvent(const std::string& panelName, const std::string& uiFrom, float loadingTime) {
    KVItems items;
    items.Add(SS_UI::ui_Panel, panelName);
    items.Add(SS_UI::ui_Action, SS_UI::show);
    items.Add(SS_UI::ui_From, uiFrom);
    // Exactly -1 means that no loading time was measured, and the field is left out. The value is
    // exact in a float, so the direct comparison works; 0 is sent like other times.
    if (loadingTime != -1.0f) items.Add(SS_UI::ui_LoadingTime, loadingTime);
    DoEventMultiple(SS_Event::UI, items, EventLevel::Level_10);
}

void SdkExtension::ReportGameEvent(std::string_view gameMode, SS_Game gameAction, const GameEndFigures& endScore) {
    SaveUserInfo& userInfo = DataMgr::userInfo();
    // Read before the increment, so the event carries the old count: with 4 stored, 4 is sent and
    // 5 is saved. The counter moves on each call, whatever the action.
    const std::int32_t playCount = userInfo.allGameTimes.Value();
    userInfo.allGameTimes.SetValue(playCount + 1);

    KVItems items;
    items.Add(SS_Game::game_Mode, gameMode);
    items.Add(SS_Game::game_Action, gameAction);
    items.Add(SS_Game::game_PlayCount, playCount);
    items.Add(SS_Game::playerInfo_role, EquippedRoleName());
    items.Add(SS_Game::playerInfo_gun, EquippedGunName());
    items.Add(SS_Game::playerInfo_rank, RankText());
    // Other actions ignore endScore, so their callers need not fill it with meaningful figures.
    if (NameContains(gameAction, "end_")) {
        items.Add(SS_Game::endScore_time, endScore.endScore_time);
        items.Add(SS_Game::endScore_killnum, endScore.endScore_killnum);
        items.Add(SS_Game::endScore_dienum, endScore.endScore_dienum);
        items.Add(SS_Game::endScore_mvp, endScore.endScore_mvp);
    }
    DoEventMultiple(SS_Event::Game, items, EventLevel::Level_10);
}

void SdkExtension::ReportResEvent(Table::ResourcesType resourcesType, int number, SS_Res resAction) {
    KVItems items;
    items.Add(SS_Res::res_Type, resourcesType);
    items.Add(SS_Res::res_Number, number);
    items.Add(SS_Res::res_Action, resAction);
    DoEventMultiple(SS_Event::res, items, EventLevel::Level_10);
}

void SdkExtension::ReportGunEvent(int gunID, SS_Gun actionName, int lvCount) {
    const Table::WeaponTable* gun = DataMgr::weapon().GetWeaponTable(gunID);
    // The name and sort fields come from the table row, so an unknown gun is logged and nothing is
    // sent.
    if (!gun) {
        Engine::Log::Warning(
            fmt::format("Gun event {} not reported: no gun {} in the table", NameOf(actionName), gunID));
        return;
    }
    KVItems items;
    items.Add(SS_Gun::gun_Name, gun->Name);
    items.Add(SS_Gun::gun_Sort, gun->ID);
    items.Add(SS_Gun::gun_Action, actionName);
    // Matches the three lvUp_ actions but not the key gun_UpLv, whose letters are in another
    // order. For other actions lvCount is ignored.
    if (NameContains(actionName, "lvUp")) {
        items.Add(SS_Gun::gun_UpLv, lvCount);
        Table::SaveWeaponTable saved;
        // Compares the level in the save, not lvCount, so an upgrade must be stored before it is
        // reported. Below the maximum the isMax field is absent rather than 0.
        if (DataMgr::weapon().TryGetSaveWeaponTable(gunID, saved) && saved.lv == Constants::MaxWeaponLevel) {
            items.Add(SS_Gun::isMax, 1);
        }
    }
    DoEventMultiple(SS_Event::Gun, items, EventLevel::Level_10);
}

void SdkExtension::ReportRoleEvent(const std::string& roleName, SS_Role roleAction) {
    KVItems items;
    // The keys come from SS_Field because SS_Role holds only actions.
    items.Add(SS_Field::role_Name, roleName);
    items.Add(SS_Field::role_Action, roleAction);
    DoEventMultiple(SS_Event::role, items, EventLevel::Level_10);
}

void SdkExtension::Report_RewardAd_VideoSuccess(const std::string& uiName) {
    KVItems items;
    items.Add(SS_AD::scene, uiName);
    items.Add(SS_AD::ad_action, SS_AD::videoSuccess);
    items.Add(SS_AD::num, 1);
    DoEventMultiple(SS_Event::xa_rewardAd, items, EventLevel::Level_10);
}

void SdkExtension::Report_RewardAd_BtnClick(const std::string& uiName) {
    KVItems items;
    items.Add(SS_AD::scene, uiName);
    items.Add(SS_AD::ad_action, SS_AD::btnClick);
    DoEventMultiple(SS_Event::xa_rewardAd, items, EventLevel::Level_10);
}

void SdkExtension::ReportUserInfoEvent(const KVItems& kvItems) {
    Vanta::VantaSdk::Instance()->SetUserProperty(kvItems);
}

void SdkExtension::DoEventMultiple(SS_Event ssEvent, const KVItems& items, EventLevel level) {
    // The enum's spelling is the event name on the wire; a value outside the enumeration would go
    // out as "?".
    Vanta::VantaSdk::Instance()->DoEventMultiple(std::string(NameOf(ssEvent)), items, level);
}

void SdkExtension::CustomLog(std::string_view, const KVItems&, std::string_view) {}

} // namespace Scrapfur
