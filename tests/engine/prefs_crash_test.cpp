#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "prefs_crash_state.h"
#include "support/crash_child.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> OtherFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const fs::path name = e.path().filename();
        if (name != "prefs.json" && name != "prefs.json.last-good") names.push_back(name.string());
    }
    return names;
}

// The last-good copy read on its own (as a recovery would): the counter it holds, or -1 for
// none; a torn or mixed copy fails the check.
std::int32_t LastGoodCounter(const fs::path& file) {
    fs::path copy = file;
    copy += Engine::PreferenceStore::kLastGoodSuffix;
    if (!fs::exists(copy)) return -1;
    Engine::LogCapture log;
    Engine::PreferenceStore store;
    store.Open(copy);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    EXPECT_EQ(PrefsCrash::Check(store), "");
    return store.GetInt("n", -1);
}

} // namespace

// Kills a writer at random moments; every kill must leave the last completed save or the one
// after it, whole, and never a torn, empty or corrupt file.
TEST(PrefsCrash, KilledWriterLeavesTheLastOrNextStateWhole) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.json";
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 10000);

    std::int32_t loaded = -1; // counter found in the file after the previous run
    int kills = 0;
    for (int run = 0; kills < 60 && run < 200; ++run) {
        Testing::CrashChild child = Testing::SpawnCrashChild(prefs_crash_helper_PATH, file.string());
        ASSERT_GT(child.pid, 0) << "cannot start " << prefs_crash_helper_PATH;
        std::int32_t ready = 0;
        ASSERT_TRUE(Testing::ReadCrashReport(child.reports, ready, 20000)) << "helper never became ready";
        ASSERT_EQ(ready, loaded);

        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "helper failed, status " << status;
        }
        std::int32_t saved = ready, report = 0;
        while (Testing::ReadCrashReport(child.reports, report, 20000)) saved = report;
        ::close(child.reports);

        Engine::LogCapture log;
        Engine::PreferenceStore store;
        store.Open(file);
        SCOPED_TRACE("run " + std::to_string(run) + ", last completed save " + std::to_string(saved));
        ASSERT_TRUE(log.Entries().empty()) << log.Entries().front().text;
        ASSERT_EQ(PrefsCrash::Check(store), "");
        const std::int32_t now = store.GetInt("n", -1);
        ASSERT_TRUE(now == saved || now == saved + 1) << "file holds " << now;
        ASSERT_EQ(OtherFiles(dir.Path()), std::vector<std::string>{}) << "leftover or corrupt file";
        // The copy is written right after the file: never ahead of it, and at least the last
        // save this run reported as complete.
        const std::int32_t copy = LastGoodCounter(file);
        ASSERT_LE(copy, now) << "last-good copy";
        if (saved > ready) {
            ASSERT_GE(copy, saved) << "last-good copy";
        }
        loaded = now;
    }
    EXPECT_GE(kills, 50);
    EXPECT_GT(loaded, 0);
}
