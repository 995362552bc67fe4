/*
 * Builds the participant list for a match from the player's save and randomly generated bots. The
 * player goes in first, then bots matched to the player's health, gun and gun level, and last the
 * teams and, for Blast, the sides and the bomb carrier. Those last steps work by position in the
 * full list, so they must follow the final append, and the order has to be kept afterwards because
 * placement splits the list the same way.
 */
#include "battle/match/roster.h"

#include "battle/core/game_data.h"
#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/emathf.h"

#include <fmt/format.h>

namespace Scrapfur {

namespace {

/// The highest gun id: bots of a player with one of the two top guns get only lower ones.
constexpr int kTopWeaponID = 16;
constexpr int kStartingRoleID = 1;
constexpr int kBotHeadCount = 59; // heads 1..59; 0 is the player's

Table::RoleTable PlayerRoleTable() {
    SaveRole& roles = DataMgr::role();
    if (const Table::RoleTable* selected = roles.GetCurrentSelectRoleTable()) return *selected;
    Engine::Log::Error(fmt::format("Roster: the selected fighter {} is not in the table; using fighter {}",
                                   roles.CurrentSelectRoleID(), kStartingRoleID));
    if (const Table::RoleTable* first = roles.GetRoleTable(kStartingRoleID)) return *first;
    return {};
}

void SetTeams(std::vector<RoleData>& datas) {
    int n = static_cast<int>(datas.size());
    for (int i = 0; i < n; ++i) {
        switch (GameData::gameTemeType) {
        // An odd count gives Red the extra fighter: 5 entries make 2 Blue and 3 Red.
        case GameTemeType::PVP_Team: datas[i].teamType = i < n / 2 ? TeamType::Blue : TeamType::Red; break;
        case GameTemeType::PVP_Single: datas[i].teamType = TeamType::None; break;
        case GameTemeType::PVE: datas[i].teamType = TeamType::Blue; break;
        case GameTemeType::None: break;
        }
    }
}

void SetBlastSides(std::vector<RoleData>& datas) {
    int n = static_cast<int>(datas.size());
    bool firstHalfAttacks = Engine::Random::Range(0, 100) < 50;
    for (int i = 0; i < n; ++i) {
        bool firstHalf = i < n / 2;
        // Comparing the two flags covers both draws: when the first half attacks, its members are
        // Loaders; when it does not, the flags differ for them and match for the second half.
        datas[i].blastTeamType = firstHalf == firstHalfAttacks ? BlastTeamType::Loader : BlastTeamType::Dismantler;
    }
    // The carrier comes from the attacking half: with 6 entries, index 0 to 2 or 3 to 5.
    int carrier = firstHalfAttacks ? Engine::Random::Range(0, n / 2) : Engine::Random::Range(n / 2, n);
    // Guards against an empty half, as with a single entry, where the draw may not give a usable
    // index.
    if (carrier >= 0 && carrier < n) datas[carrier].hasC4 = true;
}

} // namespace

std::vector<int> Roster::MatchRoleID() {
    // The limit is one-sided: a player with 300 health can meet bots of up to 400, and weaker ones
    // however low their health.
    int limit = PlayerRoleTable().Hp + 100;
    std::vector<int> ids;
    for (const Table::RoleTable* role : DataMgr::role().GetAllRoleTable())
        if (role->Hp <= limit) ids.push_back(role->ID);
    return ids;
}

std::vector<RoleData> Roster::FakeRoleData(int gunID, int gunLv, int count) {
    std::vector<RoleData> bots;
    if (count <= 0) return bots;
    const std::vector<Table::NickTable>& nicks = DataMgr::userInfo().GetAllNickTable();
    std::vector<int> names = VantaFramework::EMathf::GetIndexRandomNum(0, static_cast<int>(nicks.size()) - 1);
    if (static_cast<int>(names.size()) < count)
        Engine::Log::Warning(fmt::format("Roster: {} nicknames for {} bots; names repeat", names.size(), count));
    std::vector<int> heads = VantaFramework::EMathf::GetIndexRandomNum(1, kBotHeadCount + 1);
    std::vector<int> candidates = MatchRoleID();
    if (candidates.empty()) Engine::Log::Error("Roster: no fighter within the health limit; bots get the player's");
    // An exclusive bound for the draw below. Gun 5 gives 7, so bots get 1 to 6; gun 14 gives 16,
    // so 1 to 15; gun 15 stays at 15, so 1 to 14.
    int gunMax = gunID + 2 <= kTopWeaponID ? gunID + 2 : gunID;

    for (int i = 0; i < count; ++i) {
        RoleData bot;
        // The modulo starts the names over when there are fewer than bots: with 3 names, bot 3
        // shares the name of bot 0.
        if (!names.empty()) bot.userName = nicks[names[i % names.size()]].CN;
        bot.userIconPath = HeadIconPrefix + std::to_string(heads[i % heads.size()]);
        const Table::RoleTable* role = nullptr;
        if (!candidates.empty())
            role =
                DataMgr::role().GetRoleTable(candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))]);
        bot.roleTable = role ? *role : PlayerRoleTable();
        bot.weaponIndex = Engine::Random::Range(1, gunMax);
        // The added one makes the player's own level possible, and a player at level 0 meets only
        // level 0 guns.
        bot.gunLv = Engine::Random::Range(0, gunLv + 1);
        bot.isPlayer = false;
        bot.teamType = TeamType::None;
        bots.push_back(std::move(bot));
    }
    return bots;
}

std::vector<RoleData> Roster::GetRoleData(int roleCount) {
    std::vector<RoleData> datas;
    if (roleCount <= 0) return datas;
    int gunID = DataMgr::weapon().CurrentSelectWeaponID();
    Table::SaveWeaponTable saved;
    // A gun without a save entry counts as level 0.
    int gunLv = DataMgr::weapon().TryGetSaveWeaponTable(gunID, saved) ? saved.lv : 0;

    RoleData player;
    player.roleTable = PlayerRoleTable();
    player.userName = DataMgr::userInfo().userName.Value();
    player.isPlayer = true;
    player.userIconPath = std::string(HeadIconPrefix) + "0";
    player.weaponIndex = gunID;
    player.gunLv = gunLv;
    // A starting value that SetTeams overwrites in every case except None.
    player.teamType = TeamType::Blue;
    datas.push_back(std::move(player));

    // The player takes one of the places; a count of 1 asks for no bots and gets an empty list.
    for (RoleData& bot : FakeRoleData(gunID, gunLv, roleCount - 1)) datas.push_back(std::move(bot));
    SetTeams(datas);
    if (GameData::gameModelType == GameModelType::Blast) SetBlastSides(datas);
    return datas;
}

} // namespace Scrapfur
