#pragma once

#include <optional>
#include <string>

namespace Testing {

/// Sets the process time zone (TZ, e.g. "UTC" or the POSIX "CST-8") for one test and puts the
/// previous one back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_Previous;
};

} // namespace Testing
