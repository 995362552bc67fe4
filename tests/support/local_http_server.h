#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// An HTTP server on 127.0.0.1 at a port the system picks, answering fixed routes, for tests
/// of the fetch service. Stopped and joined when it goes out of scope.
class LocalHttpServer {
public:
    struct Route {
        std::string path;
        int status = 200;
        std::string body;
        /// The answer waits until Release() (or the server's end), to keep a request in flight.
        bool held = false;
        /// Extra response headers, e.g. {"Content-Encoding", "gzip"}.
        std::vector<std::pair<std::string, std::string>> headers{};
        /// Sent chunked, with no length: `body` over and over until the client goes away.
        bool endless = false;
        /// With `endless`: the wait before each repetition.
        std::chrono::milliseconds pause{0};
    };

    enum class Transport {
        Http,
        /// https with a certificate made up on the spot, which no client trusts.
        SelfSignedHttps,
    };

    explicit LocalHttpServer(std::vector<Route> routes, Transport transport = Transport::Http);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// "http://127.0.0.1:<port>" (https for the self-signed transport)
    std::string baseUrl() const;
    /// Lets held answers go.
    void Release();
    /// Requests that reached a handler so far.
    int requestCount() const;
    /// The value of a header of the latest request; empty when it had none.
    std::string requestHeader(const std::string& name) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// A URL on 127.0.0.1 where nothing listens: connecting is refused at once.
std::string RefusingUrl();

} // namespace Testing
