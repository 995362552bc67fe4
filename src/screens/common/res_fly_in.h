#pragma once

#include "data/tables/table_enums.h"

namespace Scrapfur {

/// Flies `amount` coins or diamonds into their counter and sends UpdateCoin or UpdateDiamond when
/// they land. When nothing can fly (the effect is not loaded, is busy with another fly-in, or the
/// amount is 0) the update is sent at once, so the counters never miss a credit.
void FlyInThenUpdate(Table::ResourcesType type, int amount);

} // namespace Scrapfur
