/*
 * Runs HTTP GET requests through the network service against small local servers. A request starts
 * at Get, and its result is delivered while the test world is stepped, so the tests step until the
 * fetches are done before they look at anything. Success hands the body to the callback on the
 * stepping thread, while failure only writes a log line. The last test ends a world in mid-request
 * and then uses the service again in a new one.
 */
#include "engine/core/log.h"
#include "framework/core/korvo.h"
#include "framework/net/net_manager.h"
#include "support/local_http_server.h"
#include "support/net_wait.h"
#include "support/test_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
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
    // No frame has run since Get, so even a very fast answer must not have been delivered yet.
    EXPECT_TRUE(bodies.empty());

    ASSERT_TRUE(Testing::StepUntilFetchesDone(w));
    // The two requests may finish in either order, so the bodies are compared without regard to
    // it.
    EXPECT_THAT(bodies, testing::UnorderedElementsAre("alpha", R"({"rc_show_ad_icon":true})"));
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
}

TEST(NetManager, AFailedRequestLogsItsErrorAsInformationAndNeverCallsBack) {
    LocalHttpServer server({{"/missing", 404, "not here"}, {"/broken", 500, "oops"}});
    // This server uses a self-signed certificate, which the client has to refuse.
    LocalHttpServer untrusted({{"/doc", 200, "secret"}}, LocalHttpServer::Transport::SelfSignedHttps);
    struct Case {
        std::string url;
        std::string logged;  // the information line starts with this
    };
    // The cases cover HTTP error statuses, a refused connection, a rejected certificate, a scheme
    // that is not allowed and a malformed address. For the last one only the prefix is checked.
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
        // A new world for each case keeps requests apart, and the capture begins after it, so the
        // single expected entry belongs to this request.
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
    // The certificate is checked during the TLS handshake, before any HTTP request is sent, so the
    // server counts none.
    EXPECT_EQ(untrusted.requestCount(), 0) << "the untrusted server must never see the request";
}

TEST(NetManager, AWorldTornDownWhileARequestIsInFlightNeverCallsBack) {
    // The final true makes the server hold its answer back until Release().
    LocalHttpServer server({{"/slow", 200, "late", true}});
    // Declared outside the inner block because the callback refers to it and could be called, if
    // the service were wrong, after the world has gone.
    bool called = false;
    {
        auto w = std::make_unique<Testing::TestWorld>();
        NetManager::Instance()->Get(server.baseUrl() + "/slow", [&](const std::string&) { called = true; });
        // Waits until the server has received the request, so that the teardown surely happens in
        // mid-flight and not before the request was sent.
        while (server.requestCount() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            w->Step();
        }
        w.reset();  // the request is still waiting for its answer
    }
    // Lets the held answer go only after the world is destroyed; the same server then answers the
    // second request too.
    server.Release();
    EXPECT_FALSE(called);

    // The next run starts a fresh service that works.
    Testing::TestWorld next;
    std::string body;
    NetManager::Instance()->Get(server.baseUrl() + "/slow", [&](const std::string& b) { body = b; });
    ASSERT_TRUE(Testing::StepUntilFetchesDone(next));
    EXPECT_EQ(body, "late");
}
