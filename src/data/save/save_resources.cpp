/*
 * Binds both balances with a default of 0 and clamps what was loaded.
 */
#include "data/save/save_resources.h"

#include "data/save/stored_range.h"

namespace Scrapfur {

SaveResources::SaveResources() : coin("coin", 0), diamond("diamond", 0) {
    ClampLoaded(coin, 0, MaxAmount);
    ClampLoaded(diamond, 0, MaxAmount);
}

} // namespace Scrapfur
