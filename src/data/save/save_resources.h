#pragma once

#include "framework/persistence/bind_value.h"

#include <cstdint>

namespace Scrapfur {

/// The wallet. Writes store the value as given: callers check balances before spending.
class SaveResources {
public:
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
