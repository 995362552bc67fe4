/*
 * Swaps the process-wide TZ variable and restores it on destruction.
 */
#include "support/time_zone.h"

#include <cstdlib>
#include <ctime>

namespace Testing {

ScopedTimeZone::ScopedTimeZone(const std::string& tz) {
    // Left empty when TZ was unset, so the destructor unsets it again.
    if (const char* previous = std::getenv("TZ")) m_Previous = previous;
    setenv("TZ", tz.c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (m_Previous) {
        setenv("TZ", m_Previous->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

} // namespace Testing
