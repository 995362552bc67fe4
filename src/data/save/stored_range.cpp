/*
 * Brings numbers into a range without overflow and reports loaded values that had to change. The
 * BindValue form of ClampLoaded relies on the plain form for the check and the warning, then
 * stores the result.
 */
#include "data/save/stored_range.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Scrapfur {

std::int32_t ClampedSum(std::int32_t a, std::int64_t b, std::int32_t min, std::int32_t max) {
    // With b bounded first, a + b cannot overflow 64 bits; the clamp brings it back to 32.
    const std::int64_t bounded = std::clamp<std::int64_t>(b, -(std::int64_t{1} << 40), std::int64_t{1} << 40);
    // For a = 2147483647, b = 1 and the default max, the 64-bit sum 2147483648 is cut back to
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + bounded, min, max));
}

std::int32_t ClampLoaded(const std::string& what, std::int32_t value, std::int32_t min, std::int32_t max) {
    // min must not exceed max, or the behaviour of std::clamp is undefined.
    const std::int32_t clamped = std::clamp(value, min, max);
    if (clamped != value) {
        Engine::Log::Warning(
            fmt::format("Saved value of {} is {}, outside {} to {}; using {}", what, value, min, max, clamped));
    }
    return clamped;
}

void ClampLoaded(VantaFramework::BindValue<std::int32_t>& binding, std::int32_t min, std::int32_t max) {
    const std::int32_t clamped = ClampLoaded(binding.BindKey(), binding.Value(), min, max);
    // A value already in range is not written again.
    if (clamped != binding.Value()) binding.SetValue(clamped);
}

void WarnUnknownId(const std::string& what, std::int32_t id, std::string_view table, std::int32_t fallback) {
    Engine::Log::Warning(
        fmt::format("Saved value of {} is {}, which {} does not have; using {}", what, id, table, fallback));
}

} // namespace Scrapfur
