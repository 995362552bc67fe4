/*
 * Checks how typed preference values travel between memory, the JSON file and later runs. Most
 * cases set values or write raw text into a temporary folder, open a store there, and compare the
 * values it returns, the files on disk and the captured log. Save writes the main file and a
 * last-good copy beside it; Open reads the main file, falls back on the copy, and keeps a damaged
 * original under a name built from the injected clock. A LogCapture has to exist before the call
 * whose messages it counts. The closing tests cover the process-wide store and the choice of data
 * folder.
 */
#include "engine/core/log.h"
#include "engine/prefs/data_dir.h"
#include "engine/prefs/preference_store.h"
#include "support/temp_dir.h"
#include "support/temp_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
// empty string, so a match with non-empty text also proves that the file exists.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is written out before a store opens the file on a following line.
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

int ErrorCount(const LogCapture& log) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.level == LogLevel::Error;
    return n;
}

// Directory iteration has no defined order, so the bare names are sorted before a test compares
// them with a fixed list.
std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    return files;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return m_Dir.Path() / "prefs.json"; }
    // A new run of the game: a fresh store loading the same file.
    PreferenceStore Reload(std::int64_t millis = 1700000000123) const {
        // The clock value ends up in the name of a damaged file that is set aside: with 42 it
        // becomes prefs.json.corrupt-42. A fixed value lets tests predict that name. The lambda
        // captures by value, so it does not depend on the parameter after this function returns.
        PreferenceStore store;
        store.Open(File(), [millis] { return millis; });
        return store;
    }

    // GoogleTest builds a new fixture for each test, so this folder is not shared between tests.
    TempDir m_Dir;
};

} // namespace

TEST_F(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    // JSON has no literal for infinity or NaN, so those values also test how the store encodes
    // them. 16777217 is 2^24 + 1, which a float cannot hold; the literal is already rounded to
    // 16777216 before it is stored.
    const float cases[] = {0.1f,
                           -0.0f,
                           1.0f / 3.0f,
                           std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           16777217.0f,
                           1e-30f};
    PreferenceStore store = Reload();
    for (std::size_t i = 0; i < std::size(cases); ++i) store.SetFloat("f" + std::to_string(i), cases[i]);
    // Kept out of the array because only being NaN is checked, not its exact bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(store.Save());

    PreferenceStore again = Reload();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Comparing bits tells -0.0f from 0.0f, which == would treat as equal. The default 7.0f is
        // not among the cases, so a lost key cannot pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(again.GetFloat("f" + std::to_string(i), 7.0f)),
                  std::bit_cast<std::uint32_t>(cases[i]))
            << "case " << i << " = " << cases[i];
    }
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
}

TEST_F(PreferenceStoreTest, IntsAndStringsReloadAfterSave) {
    const std::string big(5000, 'x');
    PreferenceStore store = Reload();
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    // Quotes, newline, tab and backslash all need escaping in JSON, and the first character takes
    // several bytes in UTF-8.
    store.SetString("name", "我 \"quoted\"\n\ttab\\");
    store.SetString("empty", "");
    store.SetString("big", big);
    ASSERT_TRUE(store.Save());

    PreferenceStore again = Reload();
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(again.GetString("name"), "我 \"quoted\"\n\ttab\\");
    EXPECT_TRUE(again.HasKey("empty"));
    // An empty string is a stored value, not a missing one: if the key were lost, this would
    // return "d".
    EXPECT_EQ(again.GetString("empty", "d"), "");
    EXPECT_EQ(again.GetString("big"), big);
}

TEST_F(PreferenceStoreTest, AKeyHoldsTheTypeLastSetAndOtherTypesReadTheDefault) {
    PreferenceStore store = Reload();
    store.SetInt("k", 5);
    store.SetString("k", "five");
    EXPECT_TRUE(store.HasKey("k"));
    // The string replaced the int, so reading an int gives the default -1, neither the old 5 nor a
    // conversion of "five".
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k"), "five");
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    ASSERT_TRUE(store.Save());

    // Reloading shows that the old int did not stay in the file next to the string, where the key
    // would then sit in two sections.
    PreferenceStore again = Reload();
    EXPECT_EQ(again.GetInt("k", -1), -1);
    EXPECT_EQ(again.GetString("k"), "five");
}

TEST_F(PreferenceStoreTest, DeletesReachTheFileOnlyWhenSaved) {
    PreferenceStore store = Reload();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    // DeleteKey changed memory only. A second store reading the file still finds the key until the
    // next Save.
    EXPECT_TRUE(Reload().HasKey("a"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reload().HasKey("a"));
    EXPECT_EQ(Reload().GetInt("b"), 2);

    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reload().HasKey("b"));
}

TEST_F(PreferenceStoreTest, MissingFileIsAFreshStartAndSaveCreatesTheFolder) {
    const fs::path file = m_Dir.Path() / "a" / "b" / "prefs.json";
    LogCapture log;
    PreferenceStore store;
    store.Open(file);
    EXPECT_FALSE(store.HasKey("coin"));
    // Open must leave the disk alone when there is nothing to load; the two missing folder levels
    // appear with the first Save.
    EXPECT_FALSE(fs::exists(file.parent_path()));
    store.SetInt("coin", 3);
    ASSERT_TRUE(store.Save());
    // The capture spans both Open and Save, so neither a missing file nor the creation of its
    // folders may log anything.
    EXPECT_TRUE(log.Entries().empty());

    PreferenceStore again;
    again.Open(file);
    EXPECT_EQ(again.GetInt("coin"), 3);
    // The very first save already leaves the last-good copy, and no temporary file stays behind.
    EXPECT_EQ(FilesIn(file.parent_path()), (std::vector<fs::path>{"prefs.json", "prefs.json.last-good"}));
    EXPECT_EQ(ReadText(file), ReadText(file.parent_path() / "prefs.json.last-good"));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideWithOneErrorAndDefaults) {
    // Each text makes the store refuse the whole file: no JSON, nothing at all, a cut-off object,
    // a top level that is not an object, a format other than the number 1, a section that is not
    // an object, or a number the parser rejects. The last one is balanced JSON, but its 200 nested
    // arrays cost the whole file and not just the key "coin".
    const std::string cases[] = {
        "garbage",
        "",
        R"({"format":1,"ints":{"coin":5})", // torn
        "[1,2,3]",
        R"({"format":2,"ints":{}})",
        R"({"format":"1","ints":{}})",
        R"({"format":1,"strings":[]})",
        R"({"format":1,"ints":{"coin":1e400}})", // beyond double: the parser's out-of-range error
        R"({"format":1,"ints":{"coin":)" + std::string(200, '[') + std::string(200, ']') + "}}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // A folder per case keeps the expected name free. In a shared one, the second damaged file
        // would get a numbered suffix because the clock never moves.
        TempDir dir;
        const fs::path file = dir.Path() / "prefs.json";
        const fs::path aside = dir.Path() / "prefs.json.corrupt-1700000000123";
        WriteText(file, text);

        LogCapture log;
        PreferenceStore store;
        store.Open(file, [] { return std::int64_t{1700000000123}; });

        EXPECT_FALSE(store.HasKey("coin"));
        // The file is moved, not copied, and with no last-good copy to recover from, nothing takes
        // its place yet.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadText(aside), text);
        ASSERT_EQ(ErrorCount(log), 1);
        EXPECT_EQ(log.Entries().size(), 1u);
        const std::string line = log.Entries()[0].text;
        // The trailing space makes this match the plain path. Without it, the longer name of the
        // file set aside, which starts with the same path, would satisfy the search too.
        EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
        EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

        // Once the damaged file is out of the way, saving works again and must not touch the kept
        // original.
        store.SetInt("coin", 9);
        ASSERT_TRUE(store.Save());
        PreferenceStore again;
        again.Open(file);
        EXPECT_EQ(again.GetInt("coin"), 9);
        EXPECT_EQ(ReadText(aside), text);
    }
}

TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeOrRangeCostsOnlyItsOwnKey) {
    struct Case {
        std::string section; // where the bad value sits, beside "ints":{"diamond":7}
        std::string named;   // how the warning names it
        std::string shown;   // and its value
        std::string expected;
    };
    // The numbers are valid JSON but do not fit their section: 3000000000 is above the int32
    // maximum of 2147483647, 1.5 has a fraction, and 1e300 is far above the largest float, about
    // 3.4e38. That last value is expected as 1e+300, so the warning shows the parsed number and
    // not the text of the file.
    const Case cases[] = {
        {R"("ints":{"diamond":7,"coin":"777"})", R"(ints."coin")", R"("777")", "a 32-bit integer"},
        {R"("ints":{"diamond":7,"coin":3000000000})", R"(ints."coin")", "3000000000", "a 32-bit integer"},
        {R"("ints":{"diamond":7,"coin":1.5})", R"(ints."coin")", "1.5", "a 32-bit integer"},
        {R"("ints":{"diamond":7},"floats":{"coin":"loud"})", R"(floats."coin")", R"("loud")", "a float"},
        {R"("ints":{"diamond":7},"floats":{"coin":1e300})", R"(floats."coin")", "1e+300", "a float"},
        {R"("ints":{"diamond":7},"strings":{"coin":5})", R"(strings."coin")", "5", "a string"},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"format":1,)" + c.section + "}";
        SCOPED_TRACE(text);
        TempDir dir;
        const fs::path file = dir.Path() / "prefs.json";
        const fs::path aside = dir.Path() / "prefs.json.corrupt-42";
        WriteText(file, text);

        LogCapture log;
        PreferenceStore store;
        store.Open(file, [] { return std::int64_t{42}; });
        // The good neighbour survives, unlike in a file that is refused as a whole.
        EXPECT_EQ(store.GetInt("diamond"), 7);
        EXPECT_FALSE(store.HasKey("coin"));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].text, "Preference store " + file.string() + ": " + c.named + ": " + c.shown +
                                             " is not " + c.expected + "; dropped it, the original is kept as " +
                                             aside.string());
        // The original is kept byte for byte, so the dropped value can still be found there.
        EXPECT_EQ(ReadText(aside), text);

        // The cleaned store replaced the file: the next run reads it without a word.
        log.Clear();
        PreferenceStore again;
        again.Open(file);
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_EQ(again.GetInt("diamond"), 7);
        EXPECT_FALSE(again.HasKey("coin"));
        EXPECT_EQ(ReadText(file), ReadText(dir.Path() / "prefs.json.last-good"));
    }
}

TEST_F(PreferenceStoreTest, AKeyInTwoSectionsKeepsTheFirst) {
    WriteText(File(), R"({"format":1,"ints":{"k":1},"strings":{"k":"x"}})");
    LogCapture log;
    PreferenceStore store = Reload(42);
    // The ints entry wins over the later strings entry. The key keeps one type, and the loser
    // costs a warning rather than the whole file.
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "Preference store " + File().string() + R"(: strings."k": the key is )" +
                                         "already stored in an earlier section; dropped it, the original is kept as " +
                                         File().string() + ".corrupt-42"),
        1);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsRecoveredFromTheLastGoodCopy) {
    {
        PreferenceStore store = Reload();
        store.SetInt("coin", 5);
        store.SetString("name", "我");
        ASSERT_TRUE(store.Save());
    }
    // Damages the main file only, as a write cut short would. The last-good copy from the save
    // above stays intact.
    WriteText(File(), R"({"format":1,"ints":{"coin":)");

    LogCapture log;
    PreferenceStore store = Reload(42);
    EXPECT_EQ(store.GetInt("coin"), 5);
    EXPECT_EQ(store.GetString("name"), "我");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    // The reason in brackets is left open, so the test does not depend on the parser's wording.
    EXPECT_THAT(log.Entries()[0].text,
                testing::AllOf(testing::StartsWith("Preference store " + File().string() + " is unreadable ("),
                               testing::EndsWith("; kept it as " + File().string() +
                                                 ".corrupt-42 and recovered the "
                                                 "last good save from " +
                                                 File().string() + ".last-good")));
    EXPECT_EQ(ReadText(m_Dir.Path() / "prefs.json.corrupt-42"), R"({"format":1,"ints":{"coin":)");

    // The recovered store is the file again.
    log.Clear();
    // No Save was called since the recovery, so this silent load proves that Open itself wrote the
    // recovered values back to the main file.
    PreferenceStore again = Reload();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(again.GetInt("coin"), 5);
}

TEST_F(PreferenceStoreTest, WithTheLastGoodCopyUnreadableTooTheStoreStartsFromDefaults) {
    WriteText(File(), "garbage");
    WriteText(m_Dir.Path() / "prefs.json.last-good", "also garbage");
    LogCapture log;
    PreferenceStore store = Reload(42);
    EXPECT_FALSE(store.HasKey("coin"));
    // Two unreadable files still give a single error, whose text has to report both.
    ASSERT_EQ(ErrorCount(log), 1);
    EXPECT_THAT(
        log.Entries()[0].text,
        testing::AllOf(testing::HasSubstr("moved it to " + File().string() + ".corrupt-42 and starting from defaults"),
                       testing::HasSubstr("its last-good copy " + File().string() + ".last-good is unreadable too")));
    // Starting from defaults writes nothing; the main file stays absent until a save.
    EXPECT_FALSE(fs::exists(File()));
}

// The copy is a fallback, not a second vote. It can lag behind the main file when a writer stops
// between the two writes, so a readable main file wins: 2, not 1.
TEST_F(PreferenceStoreTest, AReadableFileIsUsedWhateverTheLastGoodCopySays) {
    WriteText(File(), R"({"format":1,"ints":{"coin":2}})");
    WriteText(m_Dir.Path() / "prefs.json.last-good", R"({"format":1,"ints":{"coin":1}})");
    EXPECT_EQ(Reload().GetInt("coin"), 2);
}

TEST_F(PreferenceStoreTest, ASaveFromBeforeTheLastGoodCopyLoadsUnchanged) {
    const std::string old = R"({"format": 1,
 "ints":    {"Scrapfur_coin": 120, "IsMuteMusic": 0},
 "floats":  {"Volume": 0.800000011920929},
 "strings": {"Scrapfur_saveRoleTableList": "[{\"id\":1,\"star\":0}]"}}
)";
    WriteText(File(), old);
    LogCapture log;
    PreferenceStore store = Reload();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(store.GetInt("Scrapfur_coin"), 120);
    // The default of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("IsMuteMusic", 1), 0);
    // The long decimal in the file is the float nearest to 0.8 written with more digits, so it has
    // to read back as exactly 0.8f.
    EXPECT_EQ(store.GetFloat("Volume"), 0.8f);
    EXPECT_EQ(store.GetString("Scrapfur_saveRoleTableList"), R"([{"id":1,"star":0}])");
    // Loading a good file must not rewrite it, not even to tidy the spacing, and must not create
    // the last-good copy. That copy comes with the first save.
    EXPECT_EQ(ReadText(File()), old);
    EXPECT_EQ(FilesIn(m_Dir.Path()), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, SecondCorruptFileInTheSameMillisecondKeepsTheFirst) {
    WriteText(File(), "first");
    // The returned store is dropped; what matters is that Open moved the file aside. The next
    // round finds corrupt-42 taken and goes on to corrupt-42-2, so no evidence is overwritten.
    Reload(42);
    WriteText(File(), "second");
    Reload(42);
    EXPECT_EQ(ReadText(m_Dir.Path() / "prefs.json.corrupt-42"), "first");
    EXPECT_EQ(ReadText(m_Dir.Path() / "prefs.json.corrupt-42-2"), "second");
}

TEST_F(PreferenceStoreTest, UnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    WriteText(File(), "garbage");
    WriteText(m_Dir.Path() / "prefs.json.corrupt-42", "");
    // Together with the plain name above, this occupies the suffixes 2 to 999, which leaves the
    // store no free name to move the file to.
    for (int i = 2; i < 1000; ++i) WriteText(m_Dir.Path() / ("prefs.json.corrupt-42-" + std::to_string(i)), "");

    LogCapture log;
    PreferenceStore store = Reload(42);
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "could not be moved"), 1);
    store.SetInt("coin", 1);
    // The damaged file is still in place and has no other copy, so Save has to refuse rather than
    // replace it.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadText(File()), "garbage");
}

TEST_F(PreferenceStoreTest, FailedSaveIsReportedAndChangesStayPending) {
    // The folder the store wants is a regular file, so nothing can be written.
    const fs::path blocker = m_Dir.Path() / "data";
    WriteText(blocker, "not a folder");
    const fs::path file = blocker / "prefs.json";
    PreferenceStore store;
    store.Open(file);
    store.SetInt("coin", 4);

    // Capturing starts after Open, so the count below belongs to Save alone.
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, file.string()), 1);
    EXPECT_EQ(store.GetInt("coin"), 4);

    fs::remove(blocker);
    // Nothing is set between the two saves. The second one writes coin only if the failed one left
    // the change pending.
    EXPECT_TRUE(store.Save());
    PreferenceStore again;
    again.Open(file);
    EXPECT_EQ(again.GetInt("coin"), 4);
}

TEST_F(PreferenceStoreTest, AFailingSaveLogsOncePerRunOfFailures) {
    // The folder the store wants is a regular file, so nothing can be written.
    const fs::path folder = m_Dir.Path() / "data";
    WriteText(folder, "not a folder");
    PreferenceStore store;
    store.Open(folder / "prefs.json");

    LogCapture log;
    for (int i = 0; i < 7; ++i) {
        store.SetInt("coin", i);
        EXPECT_FALSE(store.Save());
    }
    // Seven failures in a row give one message, so a game that saves often does not flood its log.
    EXPECT_EQ(ErrorCount(log), 1);

    fs::remove(folder);
    EXPECT_TRUE(store.Save());
    // The successful save turned the path into a real folder with files in it, hence remove_all
    // before a regular file can block it again.
    fs::remove_all(folder);
    WriteText(folder, "not a folder");
    store.SetInt("coin", 8);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // One error from the first run of failures and one from the second; the success between them
    // re-arms the message.
    EXPECT_EQ(ErrorCount(log), 2) << "a new failure after a success is logged again";
}

TEST_F(PreferenceStoreTest, SaveWithoutAnOpenFileIsAnError) {
    PreferenceStore store;
    // Values can be set in memory with no file open; it is Save that has nowhere to write.
    store.SetInt("coin", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ErrorCount(log), 1);
}

TEST_F(PreferenceStoreTest, InvalidUtf8DoesNotBreakTheSave) {
    PreferenceStore store = Reload();
    store.SetString("name", std::string("ab\xff", 3));
    store.SetInt("coin", 2);
    ASSERT_TRUE(store.Save());
    PreferenceStore again = Reload();
    EXPECT_EQ(again.GetInt("coin"), 2);
    // The byte 0xFF never occurs in UTF-8. It comes back as EF BF BD, the encoding of the
    // replacement character U+FFFD, so the 3-byte string returns with 5 bytes while the other key
    // is unaffected.
    EXPECT_EQ(again.GetString("name"), "ab\xEF\xBF\xBD");
}

TEST_F(PreferenceStoreTest, TempFileOfADeadWriterIsRemovedAtOpen) {
    // A child that exits at once and is waited for yields a process id whose owner is known to
    // have ended. _exit skips the exit handlers and stream buffers the child inherited from the
    // test program.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // Temporary names end in the writer's process id, which is how Open can tell a leftover from a
    // save still in progress. The main file and its last-good copy each have their own.
    const fs::path stale = m_Dir.Path() / ("prefs.json.tmp-" + std::to_string(child));
    const fs::path staleCopy = m_Dir.Path() / ("prefs.json.last-good.tmp-" + std::to_string(child));
    // Belongs to a different base name, so the cleanup must leave it alone.
    const fs::path other = m_Dir.Path() / "other.json.tmp-1";
    WriteText(stale, "half");
    WriteText(staleCopy, "half");
    WriteText(other, "not ours");

    Reload();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(staleCopy));
    EXPECT_TRUE(fs::exists(other));
}

TEST(PreferenceStoreCurrent, TestsCanPointItAtATempFolderAndReset) {
    {
        TempPrefs prefs;
        PreferenceStore::Current().SetInt("coin", 7);
        ASSERT_TRUE(PreferenceStore::Current().Save());
        // The value was saved first, so it can be read back from the file after reopening.
        prefs.Reopen();
        EXPECT_EQ(PreferenceStore::Current().GetInt("coin"), 7);
        EXPECT_EQ(PreferenceStore::Current().FilePath(), prefs.File());
    }
    // Leaving the block must close the shared store and drop its values, or they would leak into
    // later tests in the same process.
    EXPECT_FALSE(PreferenceStore::Current().IsOpen());
    EXPECT_FALSE(PreferenceStore::Current().HasKey("coin"));
}

TEST(DataDir, ResolvesFromOverrideThenXdgThenHome) {
    struct Case {
        const char* override;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty string counts as not set. The override wins and is used as it stands, even when
    // relative, while the other bases get a scrapfur folder added. A relative xdg value is skipped
    // in favour of home, and with nothing set the result is relative to the working directory.
    const Case cases[] = {
        {"/saves", "/xdg", "/home/p", "/saves"},
        {"rel/saves", "/xdg", "/home/p", "rel/saves"},
        {"", "/xdg", "/home/p", "/xdg/scrapfur"},
        {"", "", "/home/p", "/home/p/.local/share/scrapfur"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/scrapfur"},
        {"", "", "", "scrapfur"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::ResolveDataDir(c.override, {c.xdg, c.home}), fs::path(c.expected))
            << c.override << " | " << c.xdg << " | " << c.home;
    }
}
