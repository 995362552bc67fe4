#pragma once

#include "framework/persistence/bind_value.h"

#include <cstdint>

namespace Scrapfur {

/// The wallet. Writes store the value as given: callers check balances before spending.
class SaveResources {
public:
    /// A stored amount beyond this (or below 0) is clamped at load: it leaves room for any award
    /// to be added without overflowing.
    static constexpr int MaxAmount = 999'999'999;

    SaveResources();
    SaveResources(const SaveResources&) = delete;
    SaveResources& operator=(const SaveResources&) = delete;

    int Coin() const { return coin.Value(); }
    void SetCoin(int value) { coin.SetValue(value); }
    int Diamond() const { return diamond.Value(); }
    void SetDiamond(int value) { diamond.SetValue(value); }

private:
    VantaFramework::BindValue<std::int32_t> coin;
    VantaFramework::BindValue<std::int32_t> diamond;
};

} // namespace Scrapfur
