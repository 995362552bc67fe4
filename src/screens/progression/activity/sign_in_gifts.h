#pragma once

#include "data/tables/table_enums.h"

#include <array>

namespace Scrapfur::SignInGifts {

// The seven daily gifts of the sign-in, day 0 first.

inline constexpr int kDayCount = 7;

struct Gift {
    enum class Kind { Coin, Diamond, Role, Gun };
    Kind kind;
    int value;  // coins or diamonds, or the fighter's or the gun's id
    bool flyIn; // coins and diamonds: whether they fly into the counter
};
inline constexpr std::array<Gift, kDayCount> kGifts{{{Gift::Kind::Coin, 500, true},
                                                     {Gift::Kind::Role, 15, false},
                                                     {Gift::Kind::Diamond, 200, true},
                                                     {Gift::Kind::Coin, 3000, false},
                                                     {Gift::Kind::Diamond, 300, true},
                                                     {Gift::Kind::Coin, 5000, true},
                                                     {Gift::Kind::Gun, 12, false}}};

/// Pays the gift of `day` and reports it: currencies onto the balance first, then their fly-in
/// (no completion call); the fighter or the gun unlocked with its tip. Does not mark the day.
void Give(int day);

} // namespace Scrapfur::SignInGifts
