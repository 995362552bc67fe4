#pragma once

#include <cstdint>

namespace Scrapfur {

/// The day value of the save data: days since 1970-01-01 of the local calendar date (process
/// time zone) at `utcMillis`. Unlike the day of the year it never repeats, so a start on the same
/// date a year later still counts as another day.
std::int32_t LocalDayNumber(std::int64_t utcMillis);

/// LocalDayNumber of the engine clock's now. Every day-keyed save field holds this value.
std::int32_t Today();

} // namespace Scrapfur
