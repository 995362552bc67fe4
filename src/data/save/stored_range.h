#pragma once

// Repairs of values loaded from a save that the game itself cannot have written (an edited or
// damaged file): each is logged once, naming the key, and saved repaired. Counters stay inside
// their rules' ranges, ids outside the tables fall back to their first-run default, and every
// change of a counter is computed without overflow.

#include "framework/persistence/bind_value.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Scrapfur {

/// a + b within [min, max], computed in 64 bits so that no sum overflows.
std::int32_t ClampedSum(std::int32_t a, std::int64_t b, std::int32_t min = std::numeric_limits<std::int32_t>::min(),
                        std::int32_t max = std::numeric_limits<std::int32_t>::max());

/// `value` within [min, max]; outside it, one warning naming `what` (a key, or a key and a field).
std::int32_t ClampLoaded(const std::string& what, std::int32_t value, std::int32_t min, std::int32_t max);

/// Keeps a loaded counter within [min, max], saving it clamped when it was outside.
void ClampLoaded(VantaFramework::BindValue<std::int32_t>& binding, std::int32_t min, std::int32_t max);

/// The warning for a stored id that `table` does not have; the caller puts back `fallback`.
void WarnUnknownId(const std::string& what, std::int32_t id, std::string_view table, std::int32_t fallback);

} // namespace Scrapfur
