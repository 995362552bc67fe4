/*
 * Feeds command lines to the option parser in-process and checks what it accepts, what it refuses
 * and how the refusal is worded. One helper turns a list of arguments into an argv, catches what
 * goes to stderr and hands back exit code, message and options together. An accepted line yields
 * no exit code and no message; a refused one yields a non-zero code and a message whose first line
 * is compared word for word.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using Scrapfur::AppOptions;

namespace {

struct Parsed {
    std::optional<int> exitCode;
    std::string errors;
    AppOptions options;
};

Parsed Parse(std::vector<std::string> args) {
    // The program name takes slot 0 as in a real argv. It goes in before the pointers are taken,
    // because inserting moves the strings they would point at.
    args.insert(args.begin(), "scrapfur");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream errors;
    std::streambuf* was = std::cerr.rdbuf(errors.rdbuf());
    Parsed parsed;
    parsed.exitCode = Scrapfur::ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
    std::cerr.rdbuf(was);
    parsed.errors = errors.str();
    return parsed;
}

} // namespace

TEST(Options, NumbersAreTakenWholeAndInRangeOrRefusedSayingWhatIsAccepted) {
    struct Case {
        std::vector<std::string> args;
        std::string error; // the first line of the message; empty: accepted
    };
    // The seed bounds are those of 64 unsigned bits: 18446744073709551615 passes alone, but with
    // two matches the second would play one more, which does not fit.
    const Case cases[] = {
        {{"--seed", "0"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "-1"}, R"(--seed: takes a whole number from 0 to 18446744073709551615, not "-1")"},
        {{"--seed", "18446744073709551616"},
         R"(--seed: takes a whole number from 0 to 18446744073709551615, not "18446744073709551616")"},
        {{"--seed", "1e3"}, R"(--seed: takes a whole number from 0 to 18446744073709551615, not "1e3")"},
        {{"--seed", "18446744073709551615", "--matches", "2"},
         "--seed: 18446744073709551615 with --matches 2 runs past 18446744073709551615 (match i plays seed + i)"},
        {{"--matches", "0"}, R"(--matches: takes a whole number from 1 to 2147483647, not "0")"},
        {{"--matches", "2147483648"}, R"(--matches: takes a whole number from 1 to 2147483647, not "2147483648")"},
        {{"--matches", " 5"}, R"(--matches: takes a whole number from 1 to 2147483647, not " 5")"},
        {{"--frames", "-3"}, R"(--frames: takes a whole number from 0 to 2147483647, not "-3")"},
        {{"--data-dir", ""},
         "--data-dir: takes a folder, not an empty path (leave the option out for the usual folder)"},
        {{"--data-dir", "saves"}, ""},
        {{"--assets-dir", ""},
         "--assets-dir: takes a folder, not an empty path (leave the option out for the usual folder)"},
        {{"--assets-dir", "/usr/share/scrapfur/assets"}, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        Parsed p = Parse(c.args);
        if (c.error.empty()) {
            EXPECT_FALSE(p.exitCode);
            EXPECT_EQ(p.errors, "");
        } else {
            ASSERT_TRUE(p.exitCode);
            EXPECT_NE(*p.exitCode, 0);
            // A message without a line break is compared whole, since find then gives npos and
            // substr runs to the end.
            EXPECT_EQ(p.errors.substr(0, p.errors.find('\n')), c.error);
        }
    }
}

TEST(Options, AcceptedNumbersArriveAsTyped) {
    Parsed p = Parse({"--seed", "18446744073709551615", "--matches", "1", "--frames", "0"});
    ASSERT_FALSE(p.exitCode);
    EXPECT_EQ(p.options.seed, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(p.options.matches, 1);
    EXPECT_EQ(p.options.frames, 0);
}
