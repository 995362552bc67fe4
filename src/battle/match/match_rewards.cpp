/*
 * Turns kills and deaths into a payout and books it in the save. The payout is computed first
 * without touching any stored data; coins and diamonds are then credited from the claimed amounts,
 * while experience goes through AddRankExp, whose before and after values tell RanksReached which
 * ranks to announce.
 */
#include "battle/match/match_rewards.h"

#include "data/save/data_mgr.h"
#include "data/tables/constants.h"
#include "data/tables/military_rank_table.h"
#include "engine/core/log.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/kv_items.h"

#include <algorithm>
#include <string>

namespace Scrapfur {

MatchRewards SummarizeRewards(GameModelType mode, int kills, int deaths) {
    MatchRewards r;
    if (mode == GameModelType::Biochemical) {
        // Zombies come by the dozen: kills weigh less, and deaths (bites) not at all.
        r.exp = 1 + kills % 2;
        // With 20 kills this branch gives 1 experience, 70 coins and 30 diamonds.
        r.coin = 2 * kills + 30;
        r.diamond = kills + 10;
    } else {
        r.exp = kills + 1;
        r.coin = 5 * kills - deaths + 30;
        r.diamond = 2 * kills + 10;
    }
    // The lower bound matters too: no kills and 40 deaths would give -10 coins, which becomes 0.
    r.exp = std::clamp(r.exp, 0, MatchRewards::kMaxExp);
    r.coin = std::clamp(r.coin, 0, MatchRewards::kMaxCoin);
    r.diamond = std::clamp(r.diamond, 0, MatchRewards::kMaxDiamond);
    return r;
}

MatchRewards ClaimedRewards(const MatchRewards& rewards, bool doubled) {
    const int factor = doubled ? 2 : 1;
    // The caps are not applied again, so a full 100 coins pays 200 when doubled.
    return {rewards.exp, rewards.coin * factor, rewards.diamond * factor};
}

void CreditCoinsAndDiamonds(const MatchRewards& claimed, SS_Res action) {
    SaveResources& wallet = DataMgr::resources();
    wallet.SetCoin(wallet.Coin() + claimed.coin);
    wallet.SetDiamond(wallet.Diamond() + claimed.diamond);
    SdkExtension::ReportResEvent(Table::ResourcesType::coin, claimed.coin, action);
    SdkExtension::ReportResEvent(Table::ResourcesType::diamond, claimed.diamond, action);
}

RankExpGain AddRankExp(int exp) {
    SaveMilitaryRank& rank = DataMgr::militaryRank();
    RankExpGain gain;
    gain.before = rank.Exp();
    rank.SetExp(gain.before + exp);
    // Read back instead of computed, because the store limits the value: 415 plus 10 ends at 420,
    // not 425.
    gain.after = rank.Exp();
    return gain;
}

std::vector<const Table::MilitaryRankTable*> RanksReached(const RankExpGain& gain) {
    std::vector<const Table::MilitaryRankTable*> reached;
    const SaveMilitaryRank& rank = DataMgr::militaryRank();
    // Rank 1 is where everybody starts: it is never reached.
    for (int level = 2; level <= Constants::MaxMilitaryRankLevel; ++level) {
        const Table::MilitaryRankTable* row = rank.GetMilitaryRankTable(level);
        // A threshold equal to the old value was reached earlier and is left out. Going from 10 to
        // 30 reports a rank at 30 but not one at 10.
        if (row && row->Exp > gain.before && row->Exp <= gain.after) reached.push_back(row);
    }
    return reached;
}

void ReportRankUp(const Table::MilitaryRankTable& rank) {
    Engine::Log::Info("升级");
    SdkExtension::ReportUserInfoEvent(
        Vanta::KVItems().Add(SS_Field::rc_rank, std::to_string(rank.ID) + "_" + rank.Name));
}

} // namespace Scrapfur
