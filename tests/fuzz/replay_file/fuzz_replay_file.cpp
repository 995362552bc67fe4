// The replay file as a player may hand it over: any text is refused with a reason or read into
// a replay that writes back to the same replay.

#include "battle/headless/replay_file.h"
#include "fuzz_support.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    Fuzz::Run run;
    std::string error;
    std::optional<Scrapfur::Replay> replay = Scrapfur::ReadReplay(Fuzz::Text(data, size), error);
    if (!replay) {
        if (error.empty()) Fuzz::Fail("a refusal without a reason");
        return 0;
    }
    std::string again;
    std::optional<Scrapfur::Replay> reread = Scrapfur::ReadReplay(Scrapfur::WriteReplay(*replay), again);
    if (!reread) Fuzz::Fail("what was read does not read back: " + again);
    if (reread->inputs != replay->inputs || reread->roster.size() != replay->roster.size() ||
        reread->random != replay->random || reread->seed != replay->seed || reread->end != replay->end)
        Fuzz::Fail("what was read reads back differently");
    return 0;
}
