/*
 * Picks a wheel sector by weight and, as a separate step, pays the prize of a given sector. Choose
 * only returns an index and changes no save; Credit changes the save at once and returns what the
 * caller should show.
 */
#include "screens/progression/draw/draw_prizes.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

#include <numeric>

namespace Scrapfur::DrawPrizes {

using Table::ResourcesType;

int PrizeOfRoll(std::span<const int> weights, int roll) {
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        // With weights 30, 20, 20 the totals run 30, 50, 70: roll 29 gives sector 0, while roll 30
        // already gives sector 1.
        if (total > roll) return static_cast<int>(i);
    }
    return 0;
}

int Choose(std::span<const int> weights, Engine::RandomGenerator& random) {
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // With kWeights the sum is 100, so rolls run from 1 to 99; the last sector, of weight 3, wins
    // on 97, 98 and 99.
    return PrizeOfRoll(weights, random.Range(1, sum));
}

namespace {

Reward Currency(ResourcesType type, int amount) {
    SaveResources& wallet = DataMgr::resources();
    const bool coin = type == ResourcesType::coin;
    if (coin) wallet.SetCoin(wallet.Coin() + amount);
    else wallet.SetDiamond(wallet.Diamond() + amount);
    SdkExtension::ReportResEvent(type, amount, SS_Res::get_Draw);
    return {fmt::format("{0}{1}", coin ? "获取金币" : "获取钻石", amount), type, amount};
}

Reward Gun() {
    SaveWeapon& weapons = DataMgr::weapon();
    // Only the message is filled in, so count stays 0 and no currency flies in; the early return
    // also skips the unlock and the report.
    if (weapons.HasWeapon(kPrizeGunID)) return {"已经拥有该武器"};
    weapons.UnlockWeapon(kPrizeGunID);
    SdkExtension::ReportGunEvent(kPrizeGunID, SS_Gun::get_Draw, 1);
    const Table::WeaponTable* gun = weapons.GetWeaponTable(kPrizeGunID);
    return {"解锁武器:" + (gun ? gun->Name : std::to_string(kPrizeGunID))};
}

Reward Role() {
    SaveRole& roles = DataMgr::role();
    if (roles.HasRole(kPrizeRoleID)) return {"已经拥有该角色"};
    roles.UnlockRole(kPrizeRoleID);
    const Table::RoleTable* role = roles.GetRoleTable(kPrizeRoleID);
    const std::string name = role ? role->Name : std::to_string(kPrizeRoleID);
    SdkExtension::ReportRoleEvent(name, SS_Role::get_Draw);
    return {"解锁角色成功:" + name};
}

} // namespace

Reward Credit(int index) {
    if (index < 0 || index >= kSectorCount) {
        Engine::Log::Error(fmt::format("DrawUI: there is no prize {} on the wheel", index));
        return {};
    }
    const Prize& prize = kPrizes[static_cast<size_t>(index)];
    switch (prize.kind) {
    case Prize::Kind::Coin: return Currency(ResourcesType::coin, prize.amount);
    case Prize::Kind::Diamond: return Currency(ResourcesType::diamond, prize.amount);
    case Prize::Kind::Gun: return Gun();
    case Prize::Kind::Role: return Role();
    }
    // Reached only by a kind outside the four cases: an empty message and a count of 0.
    return {};
}

} // namespace Scrapfur::DrawPrizes
