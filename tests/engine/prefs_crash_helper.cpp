// Child of the preference crash test: saves 1,000 successive states as fast as it can and
// reports each completed save on stdout (one native int32 per save), until it is killed.

#include "prefs_crash_state.h"

#include <unistd.h>

#include <cstdio>

namespace {

void Report(std::int32_t value) {
    if (::write(STDOUT_FILENO, &value, sizeof value) != sizeof value) {
        ::_exit(3);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 1;
    }
    Engine::PreferenceStore& store = Engine::PreferenceStore::Current();
    store.Open(argv[1]);
    const std::int32_t start = store.GetInt("n", -1);
    Report(start); // ready: the parent starts its kill timer now
    for (std::int32_t i = start + 1; i <= start + 1000; ++i) {
        PrefsCrash::Write(store, i);
        if (!store.Save()) {
            return 2;
        }
        Report(i);
    }
    return 0;
}
