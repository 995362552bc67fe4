// Replays through the runner: every mode recorded headless with --replay-dir plays back to the
// line it printed; --difficulty names the bots in each line; a file the game cannot trust is
// refused with exit code 2.
#include "app/headless_runner.h"
#include "app/options.h"
#include "battle/headless/replay_store.h"
#include "content/content.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

using namespace Scrapfur;

namespace {

struct Ran {
    int code = 0;
    std::string out, err;
};

/// Runs `run` with stdout and stderr captured.
Ran Capture(const std::function<int()>& run) {
    // These streams are local, so both console buffers are put back before the return; otherwise
    // later output would go to buffers that no longer exist.
    std::ostringstream out, err;
    std::streambuf* console = std::cout.rdbuf(out.rdbuf());
    std::streambuf* errors = std::cerr.rdbuf(err.rdbuf());
    Ran ran;
    ran.code = run();
    std::cout.rdbuf(console);
    std::cerr.rdbuf(errors);
    ran.out = out.str();
    ran.err = err.str();
    return ran;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Leaves the number of matches and the folders at their defaults, so a test sets just what it is
// about.
AppOptions Matches(const std::string& mode, uint64_t seed) {
    AppOptions options;
    options.match = mode;
    options.seed = seed;
    return options;
}

Ran PlayBack(const std::filesystem::path& file) {
    AppOptions options;
    options.replay = file.string();
    return Capture([&] { return RunHeadlessReplay(options, Content::RegisterAll); });
}

} // namespace

// The parameter is the mode's name, used as the --match value and again as the start of the
// replay's file name.
class ReplayEveryMode : public ::testing::TestWithParam<const char*> {};

TEST_P(ReplayEveryMode, PlaysBackToTheLineTheMatchPrinted) {
    TempDir dir;
    AppOptions options = Matches(GetParam(), 2);
    // A folder the test does not create itself: the runner has to make it.
    options.replayDir = (dir.Path() / "replays").string();
    const Ran recorded = Capture([&] { return RunHeadlessMatches(options, Content::RegisterAll); });
    ASSERT_EQ(recorded.code, 0);
    // Named after mode and seed, so Team with seed 2 is looked for as Team-2.json.
    const std::filesystem::path file = dir.Path() / "replays" / (std::string(GetParam()) + "-2.json");
    ASSERT_TRUE(std::filesystem::exists(file));
    const Ran replayed = PlayBack(file);
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    // The recording run prints a summary after its match line, so just the first line is taken.
    // The replay must print that line and nothing more; a single differing character fails.
    EXPECT_EQ(replayed.out, FirstLine(recorded.out) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, ReplayEveryMode,
                         ::testing::Values("Single", "Team", "Blast", "OuterSpace", "CaptureFlag", "Grenades",
                                           "Biochemical"));

TEST(ReplayRunner, TheDifficultyIsInEveryLineAndAWrongOneIsRefused) {
    for (const char* level : {"easy", "normal", "hard"}) {
        AppOptions options = Matches("Blast", 1);
        options.difficulty = level;
        const Ran ran = Capture([&] { return RunHeadlessMatches(options, Content::RegisterAll); });
        ASSERT_EQ(ran.code, 0) << level;
        EXPECT_EQ(nlohmann::json::parse(FirstLine(ran.out)).at("difficulty"), level);
    }
    AppOptions wrong = Matches("Blast", 1);
    // The names are matched with their case, so a capital H is enough for a refusal. The empty
    // output below shows that no match line was printed.
    wrong.difficulty = "Hard";
    const Ran ran = Capture([&] { return RunHeadlessMatches(wrong, Content::RegisterAll); });
    EXPECT_EQ(ran.code, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, "--difficulty needs one of easy, normal, hard, not \"Hard\"\n");
}

TEST(ReplayRunner, AReplayOfAnotherVersionOrCutShortIsRefused) {
    TempDir dir;
    AppOptions options = Matches("Blast", 1);
    options.replayDir = dir.Path().string();
    ASSERT_EQ(Capture([&] { return RunHeadlessMatches(options, Content::RegisterAll); }).code, 0);
    std::ifstream in(dir.Path() / "Blast-1.json");
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json older = nlohmann::json::parse(whole);
    // Just the version changes and the JSON stays well formed, so the refusal has to come from the
    // version check and not from the parser.
    older["game"] = "0.9.0";
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"older.json", older.dump(), "recorded by game version \"0.9.0\""},
        {"cut.json", whole.substr(0, whole.size() - 40), "not a replay file"},
    };
    for (const Case& c : cases) {
        // The unnamed stream is closed at the end of the statement, so the file is written out
        // before it is played back.
        std::ofstream(dir.Path() / c.name) << c.text;
        const Ran ran = PlayBack(dir.Path() / c.name);
        EXPECT_EQ(ran.code, 2) << c.name;
        EXPECT_EQ(ran.out, "") << c.name;
        // Searching backwards from position 0 can match at the very start alone, so this tests the
        // prefix of the message.
        EXPECT_EQ(ran.err.rfind("Replay " + (dir.Path() / c.name).string() + " refused: ", 0), 0u) << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    }
}
