/*
 * Binds both wallet balances to their keys, with 0 as the default.
 */
#include "data/save/save_resources.h"

namespace Scrapfur {

SaveResources::SaveResources() : coin("coin", 0), diamond("diamond", 0) {}

} // namespace Scrapfur
