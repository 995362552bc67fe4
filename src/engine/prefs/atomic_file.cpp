/*
 * Reads whole files and replaces or sets them aside so that the result survives a crash.
 * WriteFileAtomically fills a temp file beside the target, syncs it, renames it into place and
 * syncs the folder; RemoveStaleTempFiles later finds leftovers by the same name pattern. MoveAside
 * renames a file to a free .corrupt- name, while CopyAside writes given content under such a name.
 * Failures come back as text taken from errno or an error_code.
 */
#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

std::string Describe(std::string_view what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// write may take fewer bytes than offered: if 10 of 25 go out, the loop goes on with the other 15.
// A call broken off by a signal (EINTR) is repeated. On false, errno still holds the cause for the
// caller to report.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A rename is only durable once the folder holding the new entry is synced.
bool SyncFolder(const fs::path& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = Describe("cannot sync folder", folder, errno);
    ::close(fd);
    return ok;
}

bool EnsureFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        return true;
    }
    // create_directories also returns false when the folder already exists, for instance because
    // another process just made it, so only a set error code counts as failure.
    if (!fs::create_directories(folder, ec) && ec) {
        error = "cannot create folder " + folder.string() + ": " + ec.message();
        return false;
    }
    // The new folder's entry is stored in its parent, so that is what gets synced. A bare name has
    // an empty parent path, which stands for the working folder.
    return SyncFolder(folder.parent_path().empty() ? fs::path(".") : folder.parent_path(), error);
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

} // namespace

ReadResult ReadWholeFile(const fs::path& file) {
    // The status starts as Failed, so the error paths only fill in the text. If reading breaks off
    // midway, content keeps the bytes read so far; look at status first.
    ReadResult result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a folder on the way is a file, so the file cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = ReadStatus::Missing;
        } else {
            result.error = std::strerror(errno);
        }
        return result;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = std::strerror(errno);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

bool WriteFileAtomically(const fs::path& file, std::string_view content, std::string& error) {
    const fs::path folder = FolderOf(file);
    if (!EnsureFolder(folder, error)) {
        return false;
    }
    fs::path temp = file;
    // The temp file sits in the target's own folder, as rename cannot cross file systems. The pid
    // keeps two processes from writing into the same temp file.
    temp += std::string(kTempMarker) + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("cannot create", temp, errno);
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) error = Describe("cannot write", temp, errno);
    // The data must be on disk before the rename; otherwise a crash could leave the new name on an
    // empty or partial file.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Describe("cannot sync", temp, errno);
    }
    // The descriptor is closed in any case, but a close error is reported only if nothing failed
    // earlier, so the first cause is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Describe("cannot close", temp, errno);
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = Describe("cannot replace", file, errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return SyncFolder(folder, error);
}

void RemoveStaleTempFiles(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTempMarker);
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end and nothing is removed.
    for (const auto& entry : fs::directory_iterator(FolderOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        // Something must follow the prefix: for prefs.json, prefs.json.tmp-4242 goes on with the
        // text 4242, while a bare prefs.json.tmp- is skipped.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string pidText = name.substr(prefix.size());
        // Nine digits at most (999999999) fit a 32-bit pid, so neither stol nor the cast can
        // overflow.
        if (pidText.find_first_not_of("0123456789") != std::string::npos || pidText.size() > 9) {
            continue;
        }
        const pid_t pid = static_cast<pid_t>(std::stol(pidText));
        // Our own temp file is never stale; another live process may be writing its own.
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) {
            continue;
        }
        fs::remove(entry.path(), ec);
    }
}

namespace {

// The first attempt has no number: with utcMillis 5000 the names are prefs.json.corrupt-5000, then
// prefs.json.corrupt-5000-2, then -3.
fs::path AsideName(const fs::path& file, std::int64_t utcMillis, int attempt) {
    const std::string base = file.string() + ".corrupt-" + std::to_string(utcMillis);
    return attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
}

// The loops stop before this number, so the last name tried ends in -999.
constexpr int kAsideAttempts = 1000;

} // namespace

MoveAsideResult MoveAside(const fs::path& file, std::int64_t utcMillis) {
    MoveAsideResult result;
    for (int attempt = 1; attempt < kAsideAttempts; ++attempt) {
        result.target = AsideName(file, utcMillis, attempt);
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(result.target, ec))) {
            continue;
        }
        if (::rename(file.c_str(), result.target.c_str()) != 0) {
            result.error = std::strerror(errno);
            return result;
        }
        std::string syncError;
        SyncFolder(FolderOf(file), syncError); // best effort: the move itself already happened
        result.moved = true;
        return result;
    }
    result.error = "too many moved-aside copies";
    return result;
}

MoveAsideResult CopyAside(const fs::path& file, std::string_view content, std::int64_t utcMillis) {
    MoveAsideResult result;
    for (int attempt = 1; attempt < kAsideAttempts; ++attempt) {
        result.target = AsideName(file, utcMillis, attempt);
        // O_EXCL makes the check for a free name and its creation one step: a taken name fails
        // with EEXIST and the next number is tried.
        int fd = ::open(result.target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            result.error = std::strerror(errno);
            return result;
        }
        bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
        // Read before close, which may change errno.
        if (!ok) result.error = std::strerror(errno);
        if (::close(fd) != 0 && ok) {
            ok = false;
            result.error = std::strerror(errno);
        }
        // A partial copy is removed, so that it cannot pass for the full content later.
        if (!ok) {
            ::unlink(result.target.c_str());
            return result;
        }
        std::string syncError;
        // Unlike in MoveAside, a failed folder sync counts as failure: the caller may replace the
        // original next, and the copy has to be durable by then.
        result.moved = SyncFolder(FolderOf(file), syncError);
        if (!result.moved) result.error = syncError;
        return result;
    }
    result.error = "too many moved-aside copies";
    return result;
}

} // namespace Engine
