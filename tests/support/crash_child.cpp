/*
 * Starts a child process with its stdout connected to a pipe, and reads fixed-size int32 reports
 * from the parent's end.
 */
#include "support/crash_child.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Testing {

CrashChild SpawnCrashChild(const std::string& program, const std::string& argument) {
    int fds[2];
    // Both ends close on exec. The dup2 copy on stdout does not inherit that flag, so it is the
    // one pipe end the child keeps.
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // argv needs writable characters, hence the copies.
    std::string path = program;
    std::string arg = argument;
    char* argv[] = {path.data(), arg.data(), nullptr};
    CrashChild child;
    if (::posix_spawn(&child.pid, path.c_str(), &actions, nullptr, argv, environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    child.reports = fds[0];
    return child;
}

bool ReadCrashReport(int fd, std::int32_t& value, int guardMs) {
    char bytes[sizeof value];
    std::size_t have = 0;
    while (have < sizeof value) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, guardMs) <= 0) return false;
        // A pipe may deliver part of a report, so reading resumes at the byte after those already
        // held.
        ssize_t n = ::read(fd, bytes + have, sizeof value - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        have += static_cast<std::size_t>(n);
    }
    std::memcpy(&value, bytes, sizeof value);
    return true;
}

} // namespace Testing
