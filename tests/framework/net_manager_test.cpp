/*
 * Drives NetManager and the HttpGet beneath it against small local servers, so that status codes,
 * certificates, slow answers and oversized bodies can be staged. Get only starts a request; its
 * callback runs while the world is stepped, which is why each test pumps frames before looking at
 * results. A failure is seen only as one information line in the log, never as a callback. The
 * last test calls HttpGet directly, without a world, to set a short time limit.
 */
#include "engine/core/log.h"
#include "framework/core/korvo.h"
#include "framework/net/http_get.h"
#include "framework/net/net_manager.h"
#include "support/local_http_server.h"
#include "support/net_wait.h"
#include "support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::LocalHttpServer;
using VantaFramework::NetManager;

TEST(NetManager, HandsEachBodyToItsCallbackOnTheMainThreadAtALaterFrame) {
    LocalHttpServer server({{"/a", 200, "alpha"}, {"/b", 200, R"({"rc_show_ad_icon":true})"}});
    Testing::TestWorld w;
    std::vector<std::string> bodies;
    std::vector<std::thread::id> threads;
    auto keep = [&](const std::string& body) {
        bodies.push_back(body);
        threads.push_back(std::this_thread::get_id());
    };
    NetManager::Instance()->Get(server.baseUrl() + "/a", keep);
    VantaFramework::Korvo::Net()->Get(server.baseUrl() + "/b", keep);
    EXPECT_EQ(VantaFramework::Korvo::Net(), NetManager::Instance());
    // Nothing may be delivered from inside Get, however fast the server answers.
    EXPECT_TRUE(bodies.empty());

    ASSERT_TRUE(Testing::StepUntilFetchesDone(w));
    // Both requests are under way together and may finish in either order, so the order is left
    // open.
    EXPECT_THAT(bodies, testing::UnorderedElementsAre("alpha", R"({"rc_show_ad_icon":true})"));
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

TEST(NetManager, AFailedRequestLogsItsErrorAsInformationAndNeverCallsBack) {
    LocalHttpServer server({{"/missing", 404, "not here"}, {"/broken", 500, "oops"}});
    // The certificate is self-signed, so the connection must fail before a request is sent; the
    // request count at the end proves it.
    LocalHttpServer untrusted({{"/doc", 200, "secret"}}, LocalHttpServer::Transport::SelfSignedHttps);
    struct Case {
        std::string url;
        std::string logged; // the information line starts with this
    };
    const std::vector<Case> cases = {
        {server.baseUrl() + "/missing", "Request failed: HTTP error 404"},
        {server.baseUrl() + "/broken", "Request failed: HTTP error 500"},
        {Testing::RefusingUrl() + "/doc", "Request failed: Failed to connect to 127.0.0.1 port"},
        {untrusted.baseUrl() + "/doc", "Request failed: SSL certificate problem"},
        {"file:///etc/hostname", "Request failed: Protocol \"file\" not supported"},
        {"not a url", "Request failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new world and capture for each case, so the single expected line can only come from
        // this request.
        Testing::TestWorld w;
        LogCapture capture;
        bool called = false;
        NetManager::Instance()->Get(c.url, [&](const std::string&) { called = true; });
        ASSERT_TRUE(Testing::StepUntilFetchesDone(w));
        EXPECT_FALSE(called);
        auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, LogLevel::Info);
        EXPECT_THAT(entries[0].text, testing::StartsWith(c.logged));
    }
    EXPECT_EQ(untrusted.requestCount(), 0) << "the untrusted server must never see the request";
}

TEST(NetManager, AWorldTornDownWhileARequestIsInFlightNeverCallsBack) {
    // The last value makes the server hold its answer until Release is called.
    LocalHttpServer server({{"/slow", 200, "late", true}});
    bool called = false;
    {
        // Held by pointer so that the world can be torn down at a chosen moment.
        auto w = std::make_unique<Testing::TestWorld>();
        NetManager::Instance()->Get(server.baseUrl() + "/slow", [&](const std::string&) { called = true; });
        // Waits until the server has seen the request; otherwise the teardown might come before
        // anything was in flight.
        while (server.requestCount() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            w->Step();
        }
        w.reset(); // the request is still waiting for its answer
    }
    // The answer is let go only after the world is gone, so it cannot have arrived earlier.
    server.Release();
    EXPECT_FALSE(called);

    // The next run starts a fresh service that works.
    Testing::TestWorld next;
    std::string body;
    NetManager::Instance()->Get(server.baseUrl() + "/slow", [&](const std::string& b) { body = b; });
    ASSERT_TRUE(Testing::StepUntilFetchesDone(next));
    EXPECT_EQ(body, "late");
}

namespace {

// {"rc_show_ad_icon":false} compressed with gzip.
const std::string kGzippedDocument(
    "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xab\x56\x2a\x4a\x8e\x2f\xce\xc8\x2f\x8f\x4f\x4c\x89\xcf\x4c\xce\xcf"
    "\x53\xb2\x4a\x4b\xcc\x29\x4e\xad\x05\x00\x70\x79\xcd\xa2\x19\x00\x00\x00",
    45);

} // namespace

// The limit is inclusive: 65536 bytes pass and 65537 are refused. The gzip case expects the very
// bytes that were sent, still compressed; that constant is built with an explicit length because
// it contains zero bytes, at which a plain C string would end.
TEST(NetManager, TakesAtMost64KiBOfBodyAndNeverInflatesOne) {
    const std::string limit(64 * 1024, 'x');
    LocalHttpServer server({
        {"/limit", 200, limit},
        {"/declared", 200, limit + "x"},
        {"/endless", 200, std::string(1000, ' '), false, {}, true},
        {"/gzip", 200, kGzippedDocument, false, {{"Content-Encoding", "gzip"}}},
    });
    struct Case {
        std::string path;
        // An absent body differs from an empty one, so a callback with "" would not pass for a
        // refusal.
        std::optional<std::string> body; // nullopt: refused, with this line
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"/limit", limit, ""},
        {"/declared", std::nullopt, "Request failed: the response is larger than 65536 bytes"},
        {"/endless", std::nullopt, "Request failed: the response is larger than 65536 bytes"},
        {"/gzip", kGzippedDocument, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Testing::TestWorld w;
        LogCapture capture;
        std::optional<std::string> body;
        NetManager::Instance()->Get(server.baseUrl() + c.path, [&](const std::string& b) { body = b; });
        ASSERT_TRUE(Testing::StepUntilFetchesDone(w));
        EXPECT_EQ(body, c.body);
        if (c.logged.empty()) {
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            ASSERT_EQ(capture.Entries().size(), 1u);
            EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
            EXPECT_EQ(capture.Entries()[0].text, c.logged);
        }
        EXPECT_EQ(server.requestHeader("Accept-Encoding"), "") << "no compressed encoding is offered";
    }
}

TEST(HttpGet, EndsAtItsTimeLimitWhateverTheServerDoes) {
    // The first path holds its answer back. The second sends a byte every 100 ms, so it is never
    // idle for long and only a limit on the whole request, 500 ms here, can end it.
    LocalHttpServer server({
        {"/silent", 200, "never", true},
        {"/trickle", 200, " ", false, {}, true, std::chrono::milliseconds(100)},
    });
    const VantaFramework::HttpLimits limits{64 * 1024, std::chrono::milliseconds(500)};
    for (const char* path : {"/silent", "/trickle"}) {
        SCOPED_TRACE(path);
        // Stays false throughout, so the time limit alone ends the call.
        std::atomic<bool> abandon = false;
        VantaFramework::PrepareHttp();
        VantaFramework::HttpResponse response = VantaFramework::HttpGet(server.baseUrl() + path, abandon, limits);
        EXPECT_FALSE(response.ok);
        // Bytes that did trickle in are not handed over with a failed response.
        EXPECT_TRUE(response.body.empty());
        EXPECT_THAT(response.error,
                    testing::AnyOf(testing::HasSubstr("timed out"), testing::HasSubstr("within 500 ms")));
    }
    // Lets the held answer go before the server is destroyed.
    server.Release();
}
