#pragma once

#include <memory>
#include <string>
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

private:
    struct State;
    std::unique_ptr<State> m_State;
};

/// A URL on 127.0.0.1 where nothing listens: connecting is refused at once.
std::string RefusingUrl();

} // namespace Testing
