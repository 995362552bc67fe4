#pragma once

#include "framework/persistence/bind_value.h"

#include <cstdint>

namespace Scrapfur {

/// The wallet. Callers check balances before spending; a write is still held to 0..MaxAmount,
/// so no mistake can leave a balance below zero or an award overflow it.
class SaveResources {
public:
    /// A stored amount beyond this (or below 0) is clamped at load: it leaves room for any award
    /// to be added without overflowing.
    static constexpr int MaxAmount = 999'999'999;

    SaveResources();
    SaveResources(const SaveResources&) = delete;
    SaveResources& operator=(const SaveResources&) = delete;

    int Coin() const { return coin.Value(); }
    void SetCoin(int value) { coin.SetValue(Held(value)); }
    int Diamond() const { return diamond.Value(); }
    void SetDiamond(int value) { diamond.SetValue(Held(value)); }

private:
    static int Held(int value) { return value < 0 ? 0 : value > MaxAmount ? MaxAmount : value; }

    VantaFramework::BindValue<std::int32_t> coin;
    VantaFramework::BindValue<std::int32_t> diamond;
};

} // namespace Scrapfur
