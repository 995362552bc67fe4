#pragma once

// A writer started as a child process for the crash tests, which kill it at random moments: it
// reports on its stdout (one native int32 per report) and the parent reads those reports.

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace Testing {

struct CrashChild {
    pid_t pid = -1;
    int reports = -1; // read end of the child's stdout
};

/// Starts `program` with the one argument `argument`; pid -1 when it cannot be started.
CrashChild SpawnCrashChild(const std::string& program, const std::string& argument);

/// Reads one report; false at end of stream. Waits at most `guardMs` for it (hang guard only).
bool ReadCrashReport(int fd, std::int32_t& value, int guardMs);

} // namespace Testing
