#pragma once

#include "data/tables/table_enums.h"

#include <array>
#include <span>
#include <string>

namespace Engine {
class RandomGenerator;
}

namespace Scrapfur::DrawPrizes {

// The eight prizes of the lucky wheel, in sector order, and how one is chosen and paid. Kept
// apart from the panel so that a prize is paid the same way whether or not the wheel is on screen.

inline constexpr int kSectorCount = 8;
/// The chance of each sector, out of their sum (100).
inline constexpr std::array<int, kSectorCount> kWeights{30, 20, 20, 2, 10, 10, 5, 3};
inline constexpr int kGunPrizeIndex = 3;
inline constexpr int kRolePrizeIndex = 7;
inline constexpr int kPrizeGunID = 15;
inline constexpr int kPrizeRoleID = 17;

/// What a sector pays, for its label on the wheel and in the prize list.
struct Prize {
    enum class Kind { Coin, Diamond, Gun, Role };
    Kind kind;
    int amount; // coins or diamonds; 0 for the gun and the fighter
};
inline constexpr std::array<Prize, kSectorCount> kPrizes{{{Prize::Kind::Coin, 500},
                                                          {Prize::Kind::Diamond, 50},
                                                          {Prize::Kind::Coin, 1000},
                                                          {Prize::Kind::Gun, 0},
                                                          {Prize::Kind::Coin, 2000},
                                                          {Prize::Kind::Diamond, 100},
                                                          {Prize::Kind::Coin, 3000},
                                                          {Prize::Kind::Role, 0}}};

/// The sector of a roll from 1 to sum − 1: the first whose running total of weights is greater
/// than the roll; 0 when none is.
int PrizeOfRoll(std::span<const int> weights, int roll);
/// Rolls a whole number from 1 to sum − 1 (the sum itself never comes up, so the first sector wins
/// one roll fewer than its weight) and returns its sector.
int Choose(std::span<const int> weights, Engine::RandomGenerator& random);

/// What a paid prize shows: the tip, and the currency that flies in (count 0 for none).
struct Reward {
    std::string message;
    Table::ResourcesType resourcesType = Table::ResourcesType::coin;
    int count = 0;
};
/// Pays sector `index` at once and reports it: coins or diamonds onto the balance, the gun or the
/// fighter unlocked unless already owned (then nothing is paid and the message says so). An index
/// outside the wheel is logged and pays nothing.
Reward Credit(int index);

} // namespace Scrapfur::DrawPrizes
