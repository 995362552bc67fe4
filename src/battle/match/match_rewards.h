#pragma once

#include "battle/core/battle_enums.h"
#include "services/game/ss_names.h"

#include <vector>

namespace Scrapfur::Table {
struct MilitaryRankTable;
}

namespace Scrapfur {

/// What one match pays the player on the summary: rank experience, coins and diamonds. Winning
/// or losing makes no difference.
struct MatchRewards {
    static constexpr int kMaxExp = 5;
    static constexpr int kMaxCoin = 100;
    static constexpr int kMaxDiamond = 50;

    int exp = 0;
    int coin = 0;
    int diamond = 0;

    bool operator==(const MatchRewards&) const = default;
};

/// The one reward rule, for the summary panel and the headless runner alike. Zombie survival:
/// experience 1 + (kills mod 2), coins 2k + 30, diamonds k + 10; every other mode: experience
/// k + 1, coins 5k − deaths + 30, diamonds 2k + 10; then clamped to 0…5, 0…100 and 0…50.
/// Free-for-all with 10 kills and 4 deaths pays 5, 76, 30.
MatchRewards SummarizeRewards(GameModelType mode, int kills, int deaths);

/// What a claim credits: the coins and diamonds once, or twice each after the doubling video.
/// Experience is never doubled (it was credited before the claim).
MatchRewards ClaimedRewards(const MatchRewards& rewards, bool doubled);

/// Adds the claim's coins and diamonds to the wallet (saved at once) and reports both with
/// `action` (get_Game, or get_GameDouble for the doubled claim).
void CreditCoinsAndDiamonds(const MatchRewards& claimed, SS_Res action);

/// Rank experience before and after a gain; the store keeps it within 0…420.
struct RankExpGain {
    int before = 0;
    int after = 0;
};

/// Adds the experience to the save at once and says where it went from and to.
RankExpGain AddRankExp(int exp);

/// The rank rows whose threshold lies in (before, after]: the ranks a gain reaches, lowest first.
std::vector<const Table::MilitaryRankTable*> RanksReached(const RankExpGain& gain);

/// A rank reached: logs "升级" and sends the rank as the user property rc_rank ("2_上等兵").
void ReportRankUp(const Table::MilitaryRankTable& rank);

} // namespace Scrapfur
