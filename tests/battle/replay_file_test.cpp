// The replay file: what is written reads back, and what this version did not write is refused
// with a reason; the data folder keeps the newest replays.
#include "battle/headless/replay_file.h"
#include "battle/headless/replay_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using namespace Scrapfur;

namespace {

// Builds a small replay that the reader accepts, with some values at their limits. The seed is the
// largest 64-bit number, which a double cannot hold exactly, so a detour through floating point
// would show.
Replay Sample() {
    Replay r;
    // Must be the running game's own version, because the reader refuses a replay from another
    // one.
    r.gameVersion = ReplayGameVersion();
    r.seed = 18446744073709551615ull;
    r.random = {1, 2, 3, 4294967295u};
    r.mode = GameModelType::Blast;
    r.difficulty = BotDifficulty::Hard;
    RoleData player;
    player.isPlayer = true;
    player.userName = "我";
    player.roleTable.ID = 1;
    player.roleTable.Hp = 400;
    player.roleTable.Res = "Fox";
    player.teamType = TeamType::Blue;
    player.blastTeamType = BlastTeamType::Loader;
    player.hasC4 = true;
    // The bot starts as a copy of the player, so it keeps the same fighter table and also the
    // Loader role; only the fields set below differ.
    RoleData bot = player;
    bot.isPlayer = false;
    bot.userName = "大白鹅";
    bot.teamType = TeamType::Red;
    bot.hasC4 = false;
    // The player has to come first, or the reader refuses the roster.
    r.roster = {player, bot};
    // Two inputs share frame 3, which is allowed: frames may repeat but not go back. They differ
    // in phase, and the values -1, 1 and 0 cover both signs and zero.
    r.inputs = {{3, InputPhase::InFrame, {PlayerAction::Walk, -1}},
                {3, InputPhase::BetweenFrames, {PlayerAction::Shoot, 1}},
                {40, InputPhase::InFrame, {PlayerAction::BombStart, 0}}};
    r.end = "Match end: Blast, plantClock, player won, score 5:3, frame 3248";
    r.reportLine = "{}";
    return r;
}

// Writes the sample, changes its JSON through the callback and returns the text. The rest stays
// valid, so a refusal can be traced to that one change.
std::string Edited(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(WriteReplay(Sample()));
    edit(doc);
    return doc.dump();
}

} // namespace

TEST(ReplayFile, WhatIsWrittenReadsBack) {
    std::string error;
    // The error text is filled in for a refusal, so the assertion prints it if the sample is not
    // accepted.
    std::optional<Replay> read = ReadReplay(WriteReplay(Sample()), error);
    ASSERT_TRUE(read) << error;
    const Replay want = Sample();
    EXPECT_EQ(read->seed, want.seed);
    EXPECT_EQ(read->random, want.random);
    EXPECT_EQ(read->mode, want.mode);
    EXPECT_EQ(read->difficulty, want.difficulty);
    EXPECT_EQ(read->inputs, want.inputs);
    EXPECT_EQ(read->end, want.end);
    // Checked with an assertion because the lines below index both fighters.
    ASSERT_EQ(read->roster.size(), 2u);
    EXPECT_EQ(read->roster[0].userName, "我");
    EXPECT_EQ(read->roster[0].blastTeamType, BlastTeamType::Loader);
    EXPECT_TRUE(read->roster[0].hasC4);
    EXPECT_EQ(read->roster[1].teamType, TeamType::Red);
    EXPECT_EQ(read->roster[1].roleTable.Res, "Fox");
}

TEST(ReplayFile, RefusesWhatThisVersionDidNotWrite) {
    const std::string whole = WriteReplay(Sample());
    // what names the case in a failure message, and says is a piece of text that the reader's
    // error must contain.
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    // An input row holds frame, phase, action and value, which is how the edits by index find
    // their field. Setting the third row's frame to 1, for example, puts it behind the frame 3
    // before it. The seed of 1e30 is far above the 64-bit limit of about 1.8e19.
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2), "not a replay file"},
        {"empty", "", "not a replay file"},
        {"a list", "[]", "expected an object"},
        {"another format", Edited([](nlohmann::json& d) { d["format"] = Replay::kFormatVersion + 1; }),
         "replay format 2"},
        {"another game version", Edited([](nlohmann::json& d) { d["game"] = "0.9.0"; }), "game version \"0.9.0\""},
        {"no seed", Edited([](nlohmann::json& d) { d.erase("seed"); }), "seed: missing"},
        {"a seed beyond 64 bits", Edited([](nlohmann::json& d) { d["seed"] = 1e30; }), "seed: expected"},
        {"an unknown mode", Edited([](nlohmann::json& d) { d["mode"] = "Golf"; }), "unknown mode"},
        {"an unknown difficulty", Edited([](nlohmann::json& d) { d["difficulty"] = "insane"; }), "difficulty"},
        {"a dead generator", Edited([](nlohmann::json& d) {
             d["random"] = {0, 0, 0, 0};
         }),
         "all zeros"},
        {"no player first", Edited([](nlohmann::json& d) { std::swap(d["roster"][0], d["roster"][1]); }),
         "the player must be"},
        {"a gun level of 9", Edited([](nlohmann::json& d) { d["roster"][1]["gunLv"] = 9; }), "roster[1].gunLv"},
        {"frames going back", Edited([](nlohmann::json& d) { d["inputs"][2][0] = 1; }), "inputs[2]"},
        {"an unknown action", Edited([](nlohmann::json& d) { d["inputs"][0][2] = "dance"; }), "unknown action"},
        {"walking sideways by 2", Edited([](nlohmann::json& d) { d["inputs"][0][3] = 2; }), "out of range"},
        {"an unknown phase", Edited([](nlohmann::json& d) { d["inputs"][0][1] = "later"; }), "phase"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left from an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(ReadReplay(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ReplayStore, KeepsTheNewestReplaysAndNothingElseIsTouched) {
    TempDir dir;
    // The numbers all have the same length, so sorting the names as text also sorts them by time.
    for (int i = 0; i < 25; ++i) {
        std::string error;
        // Named by the time they were written, as the window names them.
        ASSERT_TRUE(WriteReplayFile(dir.Path() / (std::to_string(1700000000000 + i) + "-Team.json"), Sample(), error))
            << error;
    }
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the clean-up runs.
    std::ofstream(dir.Path() / "notes.txt") << "mine";
    KeepNewestReplays(dir.Path(), kKeptReplays);
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) left.insert(entry.path().filename());
    // Of the 25 replays, those ending in 05 to 24 remain, which is 20, and notes.txt makes one
    // more. The five oldest, 00 to 04, are gone.
    EXPECT_EQ(left.size(), kKeptReplays + 1);
    EXPECT_TRUE(left.contains("notes.txt"));
    EXPECT_FALSE(left.contains("1700000000004-Team.json"));
    EXPECT_TRUE(left.contains("1700000000005-Team.json"));
    EXPECT_TRUE(left.contains("1700000000024-Team.json"));
}

TEST(ReplayStore, AFileThatIsNotThereOrTooLargeIsRefusedUnread) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(LoadReplayFile(dir.Path() / "missing.json", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    const std::filesystem::path big = dir.Path() / "big.json";
    // Creates an empty file, since resize_file works only on one that exists.
    std::ofstream(big).close();
    // Grows the file to one byte over the limit without writing that much data from the test.
    std::filesystem::resize_file(big, kLargestReplayBytes + 1);
    EXPECT_FALSE(LoadReplayFile(big, error));
    // The added bytes are zeros and would not parse as a replay either, so this wording is what
    // shows that the size was the reason.
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}
