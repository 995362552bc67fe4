/*
 * Checks how a remote JSON document turns into game settings: it is fetched from a local HTTP
 * server, its switches and scene list are read, and its fighter list removes rows from the role
 * table. The settings, the server URL and the parsed document are static and shared by the tests,
 * and a new TestWorld brings them back to their defaults. A fetching test therefore builds the
 * world first, then sets the store and the URL, calls Init and steps the world until the fetch is
 * done. Bad input is judged by the values that remain and by the exact sequence of log lines.
 */
#include "data/tables/operation_mgr.h"
#include "data/tables/remote_config_setting.h"
#include "data/tables/role_hide_config.h"
#include "data/tables/role_table.h"
#include "engine/core/log.h"
#include "framework/net/net_manager.h"
#include "support/local_http_server.h"
#include "support/net_wait.h"
#include "support/test_world.h"
#include "support/text_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Scrapfur;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::LocalHttpServer;

namespace {

/// The fighter store as the remote list sees it: the shipped table beside the owned fighters.
class FakeRoleStore : public IRoleTableStore {
public:
    FakeRoleStore() {
        std::string path = Testing::ShippedConfigPath("RoleTable");
        table = Table::ParseRoleTable(Testing::ReadTextFile(path), path);
    }
    bool IsActiveRole(int roleID) const override {
        return std::any_of(table.begin(), table.end(), [&](const auto& r) { return r.ID == roleID; });
    }
    // Removes only the table row. The owned list stays as it is, which lets ExpectSettings prove
    // that withdrawing a fighter does not take it from the player.
    void DeleteRoleTable(int roleID) override {
        std::erase_if(table, [&](const auto& r) { return r.ID == roleID; });
    }
    // Gives the withdrawn fighters in ascending order, by looking for gaps in the ids 1 to 24. An
    // id beyond that range, such as 99, can never show up here.
    std::vector<int> Missing() const {
        std::vector<int> missing;
        for (int id = 1; id <= 24; ++id) {
            if (!IsActiveRole(id)) missing.push_back(id);
        }
        return missing;
    }

    std::vector<Table::RoleTable> table;
    // Fighter 1 is the starting fighter, which cannot be withdrawn. Fighter 7 is owned but can be.
    std::vector<int> owned{1, 7};
};

// The initial values are the game's defaults, so an empty Expected means that the document changed
// nothing.
struct Expected {
    std::vector<std::string> interClose;
    bool showAdIcon = true;
    bool showTeamGame = false;
    std::vector<int> withdrawn;
};

// Only the beginning is compared because some messages go on with the JSON library's own wording.
struct Line {
    LogLevel level;
    std::string start; // the line begins with this
};

void ExpectSettings(const Expected& e, const FakeRoleStore& store) {
    EXPECT_EQ(OperationMgr::rc_inter_close, e.interClose);
    EXPECT_EQ(OperationMgr::rc_show_ad_icon, e.showAdIcon);
    EXPECT_EQ(OperationMgr::rc_show_team_game, e.showTeamGame);
    EXPECT_EQ(store.Missing(), e.withdrawn);
    EXPECT_EQ(store.owned, (std::vector<int>{1, 7})) << "ownership is never touched";
}

void ExpectLog(const LogCapture& capture, const std::vector<Line>& lines) {
    auto entries = capture.Entries();
    // The count comes first because the loop indexes entries by the position in lines. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(entries.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(entries[i].level, lines[i].level) << entries[i].text;
        EXPECT_THAT(entries[i].text, testing::StartsWith(lines[i].start));
    }
}

} // namespace

TEST(RemoteConfig, FetchedDocumentsLeaveTheSettingsAsTheyShould) {
    // One list with four outcomes: 5 is hidden and withdrawn, 6 has hide 0 and stays, 99 is not in
    // the table and is passed over without a log line, and 1 is kept with a warning because it is
    // the starting fighter.
    const std::string valid =
        R"({"rc_inter_close":["GameOverUI","SummarizeUI"],"rc_show_ad_icon":false,"rc_show_team_game":true,)"
        R"("ROLE_LIST||wechat2":[{"id":5,"sort":1,"hide":1},{"id":6,"sort":2,"hide":0},{"id":99,"sort":3,"hide":1},)"
        R"({"id":1,"sort":4,"hide":1}]})";
    const std::string falseText = R"({"rc_show_ad_icon":"False"})";
    const std::string ownedHidden = R"({"ROLE_LIST||wechat2":[{"id":7,"sort":0,"hide":1}]})";
    // Each of the four values has the wrong kind. They fail one by one, each with its own warning
    // and its own default, so one bad key does not spoil the others.
    const std::string wrongKinds =
        R"({"rc_inter_close":"GameOverUI","rc_show_ad_icon":1,"rc_show_team_game":"maybe","ROLE_LIST||wechat2":{"id":5}})";
    // The entry for fighter 5 is in order, yet 5 is not withdrawn: an id that does not fit 32 bits
    // discards the whole list, not just its own entry.
    const std::string hugeId = R"({"ROLE_LIST||wechat2":[{"id":5,"sort":1,"hide":1},{"id":1e20,"sort":2,"hide":1}]})";
    struct Case {
        const char* name;
        int status;
        std::string body;
        Expected expected;
        std::vector<Line> log;
        // When true, the URL points to an address that refuses connections. The local server still
        // runs but must see no request, and status and body play no part.
        bool refused = false;
    };
    // The success line is logged for any non-empty body with status 200, before the text is
    // parsed, so the HTML page gives that line and then an error. An empty body counts as a failed
    // request and gives only the error, while a 404 or a refused connection gives one Info line.
    const std::vector<Case> cases = {
        {"valid document",
         200,
         valid,
         {{"GameOverUI", "SummarizeUI"}, false, true, {5}},
         {{LogLevel::Info, "云控加载成功:" + valid},
          {LogLevel::Info, "Remote configuration: fighter 5 withdrawn"},
          {LogLevel::Warning, "Remote configuration: the starting fighter 1 cannot be withdrawn"}}},
        {"ad icon as the text False",
         200,
         falseText,
         {{}, false, false, {}},
         {{LogLevel::Info, "云控加载成功:" + falseText}}},
        {"a hidden fighter the player owns",
         200,
         ownedHidden,
         {{}, true, false, {7}},
         {{LogLevel::Info, "云控加载成功:" + ownedHidden},
          {LogLevel::Info, "Remote configuration: fighter 7 withdrawn"}}},
        {"values of the wrong kind",
         200,
         wrongKinds,
         {},
         {{LogLevel::Info, "云控加载成功:" + wrongKinds},
          {LogLevel::Warning,
           R"(Remote configuration: "rc_inter_close" does not read ([json.exception.type_error.302])"},
          {LogLevel::Warning,
           R"(Remote configuration: "rc_show_ad_icon" holds 1, not true or false; using the default)"},
          {LogLevel::Warning, R"(Remote configuration: "rc_show_team_game" holds "maybe", not true or false)"},
          {LogLevel::Warning,
           R"(Remote configuration: "ROLE_LIST||wechat2" does not read ([json.exception.type_error.302])"}}},
        {"a fighter id beyond any integer",
         200,
         hugeId,
         {},
         {{LogLevel::Info, "云控加载成功:" + hugeId},
          {LogLevel::Warning, R"(Remote configuration: "ROLE_LIST||wechat2" does not read (an entry's "id" is 1e+20, )"
                              R"(not a 32-bit whole number); using the default)"}}},
        {"not JSON",
         200,
         "<html>busy</html>",
         {},
         {{LogLevel::Info, "云控加载成功:<html>busy</html>"},
          {LogLevel::Error, "Remote configuration: the document is not a JSON object; using the defaults"}}},
        {"a JSON array",
         200,
         "[1,2]",
         {},
         {{LogLevel::Info, "云控加载成功:[1,2]"},
          {LogLevel::Error, "Remote configuration: the document is not a JSON object; using the defaults"}}},
        {"empty body", 200, "", {}, {{LogLevel::Error, "云控请求失败!!! 将使用默认配置"}}},
        {"not found", 404, "{}", {}, {{LogLevel::Info, "Request failed: HTTP error 404"}}},
        {"refused connection", 0, "", {}, {{LogLevel::Info, "Request failed: Failed to connect"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server({{std::string(OperationMgr::DocumentPath), c.status, c.body}});
        Testing::TestWorld w;
        FakeRoleStore store;
        OperationMgr::SetRoleTableStore(&store);
        RemoteConfigSetting::Set(c.refused ? Testing::RefusingUrl() : server.baseUrl());
        // Capturing starts after the setup, so the list holds only what Init and the fetch write.
        LogCapture capture;
        OperationMgr::Init();
        // Init only starts the request. The answer is handled while the world is stepped, so
        // checking earlier would see the defaults in every row.
        ASSERT_TRUE(Testing::StepUntilFetchesDone(w));
        ExpectSettings(c.expected, store);
        ExpectLog(capture, c.log);
        // Exactly one request also shows that a 404 or an unusable body is not tried again.
        EXPECT_EQ(server.requestCount(), c.refused ? 0 : 1);
    }
}

TEST(RemoteConfig, WithoutAServerInitLogsOneLineAndTheDefaultsStand) {
    Testing::TestWorld w;
    FakeRoleStore store;
    OperationMgr::SetRoleTableStore(&store);
    LogCapture capture;
    OperationMgr::Init();
    // Without a URL no request may even be queued. The steps that follow give a late change or a
    // second log line the chance to show itself.
    EXPECT_EQ(VantaFramework::NetManager::Instance()->pendingCount(), 0u);
    w.Step(3);
    ExpectSettings({}, store);
    ExpectLog(
        capture,
        {{LogLevel::Info,
          "Remote configuration: no server set (--remote-config or SCRAPFUR_REMOTE_CONFIG); using the defaults"}});
}

TEST(RemoteConfig, TheSwitchesKeepTheirValueWhenALaterDocumentLacksThemButTheSceneListDoesNot) {
    Testing::TestWorld w;
    // These values are the opposite of the defaults for both switches, so a switch that was kept
    // can be told from one that was reset. An absent switch falls back to its current value, an
    // absent scene list to an empty one.
    OperationMgr::AnalysisConfig(R"({"rc_inter_close":["HomeUI"],"rc_show_ad_icon":false,"rc_show_team_game":true})");
    OperationMgr::AnalysisConfig("{}");
    EXPECT_TRUE(OperationMgr::rc_inter_close.empty());
    EXPECT_FALSE(OperationMgr::rc_show_ad_icon);
    EXPECT_TRUE(OperationMgr::rc_show_team_game);
}

TEST(RemoteConfig, ANewRunStartsFromTheDefaults) {
    {
        Testing::TestWorld w;
        RemoteConfigSetting::Set("https://cdn.example.com");
        OperationMgr::AnalysisConfig(
            R"({"rc_inter_close":["HomeUI"],"rc_show_ad_icon":false,"rc_show_team_game":true})");
    }
    // The first world is gone by now. Static values would outlast it, so this checks that a new
    // run does not inherit the settings, the parsed document or the URL.
    Testing::TestWorld next;
    EXPECT_TRUE(OperationMgr::rc_inter_close.empty());
    EXPECT_TRUE(OperationMgr::rc_show_ad_icon);
    EXPECT_FALSE(OperationMgr::rc_show_team_game);
    EXPECT_TRUE(OperationMgr::m_JObject.is_null());
    EXPECT_EQ(RemoteConfigSetting::Url(), "");
}

TEST(RemoteConfigSetting, TheCommandLineWinsAndOnlyHttpUrlsAreTaken) {
    struct Case {
        std::optional<std::string> commandLine;
        const char* environment;
        std::string resolved;
        int warnings;
    };
    // An empty value counts as not set and gives no warning. A refused command line falls through
    // to the environment, so the ftp row ends with the environment's URL and one warning, and the
    // last row, with both refused, ends with none and two. A trailing slash is cut off, while the
    // letter case of an accepted URL is kept.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, "", 0},
        {std::nullopt, "", "", 0},
        {std::nullopt, "https://cdn.example.com/", "https://cdn.example.com", 0},
        {"http://127.0.0.1:8080", "https://cdn.example.com", "http://127.0.0.1:8080", 0},
        {"HTTPS://Cdn.Example.com/base", nullptr, "HTTPS://Cdn.Example.com/base", 0},
        {"", "https://cdn.example.com", "https://cdn.example.com", 0},
        {"ftp://cdn.example.com", "https://cdn.example.com", "https://cdn.example.com", 1},
        {"file:///etc/passwd", nullptr, "", 1},
        {"https://", nullptr, "", 1},
        {"https:///path", nullptr, "", 1},
        {"https://cdn.example.com/a b", nullptr, "", 1},
        {"cdn.example.com", "javascript:alert(1)", "", 2},
    };
    for (const Case& c : cases) {
        // The environment may be null, and appending a null char pointer to a string is undefined,
        // hence the substitute text.
        SCOPED_TRACE(c.commandLine.value_or("(none)") + " | " + (c.environment ? c.environment : "(none)"));
        LogCapture capture;
        EXPECT_EQ(RemoteConfigSetting::Resolve(c.commandLine, c.environment), c.resolved);
        // The total has to equal the number of warnings, so an accepted URL must log nothing at
        // all.
        EXPECT_EQ(capture.Entries().size(), static_cast<size_t>(c.warnings));
        EXPECT_EQ(capture.CountContaining(LogLevel::Warning, "is not an http(s) URL and is ignored"), c.warnings);
    }
}

TEST(ReadJson, ConvertsTheValueTextOrFallsBackToTheDefault) {
    Testing::TestWorld w;
    ReadJson::m_JObject = nlohmann::json::parse(R"({
        "int": 5, "intText": " 7 ", "plus": "+3", "minus": -4, "real": 5.5, "word": "five", "big": 3000000000,
        "realText": "1.5", "exp": "1e2", "inf": "inf",
        "yes": true, "False": "False", "TRUE": "TRUE", "one": 1, "maybe": "yes",
        "text": "hello", "array": [1, "a"], "null": null,
        "names": ["A", "B"], "mixed": ["A", 1],
        "roles": [{"id": 3, "sort": 1, "hide": 1}, {"id": 4}]
    })");
    // Text converts if it is a whole number, with spaces around it or a plus sign allowed. 5.5 is
    // not cut to 5, 3000000000 exceeds the largest 32-bit value 2147483647, and true does not
    // count as 1, so these give the default.
    EXPECT_EQ(ReadJson::ReadInt("int", -1), 5);
    EXPECT_EQ(ReadJson::ReadInt("intText", -1), 7);
    EXPECT_EQ(ReadJson::ReadInt("plus", -1), 3);
    EXPECT_EQ(ReadJson::ReadInt("minus", -1), -4);
    EXPECT_EQ(ReadJson::ReadInt("real", -1), -1);
    EXPECT_EQ(ReadJson::ReadInt("word", -1), -1);
    EXPECT_EQ(ReadJson::ReadInt("big", -1), -1);
    EXPECT_EQ(ReadJson::ReadInt("yes", -1), -1);
    EXPECT_EQ(ReadJson::ReadInt("absent", -1), -1);
    EXPECT_EQ(ReadJson::ReadInt("null", -1), -1);

    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("real", -1), 5.5f);
    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("realText", -1), 1.5f);
    // Text in exponent form is read, 1e2 as 100, but inf is refused although common number parsers
    // accept it: only finite values may come out.
    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("exp", -1), 100.0f);
    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("int", -1), 5.0f);
    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("inf", -1), -1.0f);
    EXPECT_FLOAT_EQ(ReadJson::ReadFloat("word", -1), -1.0f);

    // The default passed is mostly the opposite of the stored value, so a fallback cannot look
    // like a successful read. The number 1 is not taken for true and gives the default.
    EXPECT_TRUE(ReadJson::ReadBoolean("yes", false));
    EXPECT_FALSE(ReadJson::ReadBoolean("False", true));
    EXPECT_TRUE(ReadJson::ReadBoolean("TRUE", false));
    EXPECT_FALSE(ReadJson::ReadBoolean("one", false));
    EXPECT_TRUE(ReadJson::ReadBoolean("maybe", true));
    EXPECT_TRUE(ReadJson::ReadBoolean("absent", true));

    EXPECT_EQ(ReadJson::ReadString("text", "-"), "hello");
    // A value that is not text comes back as its compact JSON form, while null is treated like an
    // absent key.
    EXPECT_EQ(ReadJson::ReadString("int", "-"), "5");
    EXPECT_EQ(ReadJson::ReadString("array", "-"), R"([1,"a"])");
    EXPECT_EQ(ReadJson::ReadString("null", "-"), "-");
    EXPECT_EQ(ReadJson::ReadString("absent", "-"), "-");

    using Names = std::vector<std::string>;
    EXPECT_EQ(ReadJson::ReadObj<Names>("names", {}), (Names{"A", "B"}));
    // The conversion is all or nothing: the number in the list costs the valid "A" as well, and
    // the default is returned whole.
    EXPECT_EQ(ReadJson::ReadObj<Names>("mixed", {"default"}), Names{"default"});
    EXPECT_EQ(ReadJson::ReadObj<Names>("text", {"default"}), Names{"default"});
    auto roles = ReadJson::ReadObj<std::vector<Table::RoleHideConfig>>("roles", {});
    ASSERT_EQ(roles.size(), 2u);
    EXPECT_EQ(roles[0].id, 3);
    EXPECT_EQ(roles[0].hide, 1);
    EXPECT_EQ(roles[1].id, 4);
    EXPECT_EQ(roles[1].hide, 0) << "an absent key reads 0";
    // The document is static and would outlive this test body, so it is put back to null.
    ReadJson::m_JObject = nlohmann::json();
}
