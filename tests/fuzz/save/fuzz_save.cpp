// A store file all the way into a match: its values load into the save data over the shipped
// tables, the match roster is made from them, and the stores' operations run on them. Whatever
// the file holds, nothing may overflow, index out of range or leave a fighter without a table
// record for its gun.

#include "battle/core/game_data.h"
#include "battle/match/roster.h"
#include "data/save/data_mgr.h"
#include "engine/prefs/preference_format.h"
#include "engine/prefs/preference_store.h"
#include "framework/persistence/player_prefs_save_kit.h"
#include "framework/persistence/save_kit.h"
#include "fuzz_support.h"

#include <cstdint>
#include <memory>

namespace {

std::optional<std::string> ShippedTable(std::string_view key) {
    return Fuzz::Shipped(std::string(key) + ".json"); // "Config/RoleTable" -> Config/RoleTable.json
}

void UseTheStores() {
    using namespace Scrapfur;
    SaveRole& role = DataMgr::role();
    SaveWeapon& weapon = DataMgr::weapon();
    SaveTalent& talent = DataMgr::talent();
    SaveActivity& activity = DataMgr::activity();
    role.UpgradeRole(role.CurrentSelectRoleID(), 1);
    weapon.UpgradeWeapon(weapon.CurrentSelectWeaponID(), 1);
    (void)weapon.GoldWeaponID();
    (void)weapon.GetAllUnMaxLvWeapon();
    (void)role.GetLimitedRoleList();
    (void)role.HasAllNoramlRole();
    (void)role.GetThanosGemCount();
    for (int id = 0; id < SaveActivity::ActivityCount; ++id) {
        activity.AddActivityCompleteCount(id);
        (void)activity.GetActivityCompleteProgress(id);
    }
    talent.AddTalent(2);
    for (std::int32_t id : talent.GetSortTalentID()) (void)talent.CanUnlockTalent(id);
    DataMgr::militaryRank().SetExp(DataMgr::militaryRank().Exp() + 5);
    (void)DataMgr::militaryRank().GetCurrentMilitaryRankTable();
    DataMgr::resources().SetCoin(DataMgr::resources().Coin() + 100);
    DataMgr::resources().SetDiamond(DataMgr::resources().Diamond() + 50);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    auto decoded = Engine::DecodePreferences(Fuzz::Text(data, size), error);
    if (!decoded) return 0; // an unreadable store is a first run, which the seeds cover

    // The store holds what the file gave it; it has no file, so its saves fail quietly.
    Engine::PreferenceStore store;
    for (const auto& [key, value] : decoded->values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
        else store.SetString(key, std::get<std::string>(value));
    }
    VantaFramework::SaveKit::SetKit(std::make_unique<VantaFramework::PlayerPrefsSaveKit>(store));
    VantaFramework::SaveKit::SetPrefix("Scrapfur_");
    {
        Fuzz::Run run;
        Scrapfur::DataMgr::Init(ShippedTable);
        const auto mode = static_cast<Scrapfur::GameModelType>(1 + size % 7);
        GameData::SetMode(mode);
        for (const Scrapfur::RoleData& fighter : Scrapfur::Roster::GetRoleData(Scrapfur::ParticipantCountOf(mode))) {
            if (!Scrapfur::DataMgr::weapon().GetWeaponTable(fighter.weaponIndex)) {
                Fuzz::Fail("a fighter got gun " + std::to_string(fighter.weaponIndex) +
                           ", which the table does not have");
            }
        }
        UseTheStores();
    }
    VantaFramework::SaveKit::Reset();
    return 0;
}
