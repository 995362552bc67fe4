/*
 * Turns a UTC instant into the local calendar date and counts that date's days from the epoch, so
 * the value changes at local midnight.
 */
#include "data/save/today.h"

#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace Scrapfur {

std::int32_t LocalDayNumber(std::int64_t utcMillis) {
    using namespace std::chrono;
    // Rounds down rather than towards zero: -1 ms becomes second -1, which keeps instants before
    // 1970 on the right day.
    const auto seconds = floor<std::chrono::seconds>(sys_time<milliseconds>(milliseconds(utcMillis)));
    const std::time_t raw = system_clock::to_time_t(seconds);
    std::tm local{};
    localtime_r(&raw, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    const year_month_day date{year(local.tm_year + 1900), month(static_cast<unsigned>(local.tm_mon + 1)),
                              day(static_cast<unsigned>(local.tm_mday))};
    return static_cast<std::int32_t>(sys_days(date).time_since_epoch().count());
}

std::int32_t Today() { return LocalDayNumber(Engine::Time::UtcNowMillis()); }

} // namespace Scrapfur
