#include "support/local_http_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Testing {

struct LocalHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::atomic<int> requests = 0;
};

LocalHttpServer::LocalHttpServer(std::vector<Route> routes) : m_State(std::make_unique<State>()) {
    State& s = *m_State;
    for (Route& route : routes) {
        s.server.Get(route.path, [&s, route](const httplib::Request&, httplib::Response& response) {
            ++s.requests;
            if (route.held) {
                std::unique_lock lock(s.mutex);
                s.released.wait(lock, [&s] { return s.isReleased; });
            }
            response.status = route.status;
            response.set_content(route.body, "application/json");
        });
    }
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("test HTTP server could not bind");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    // stop() before the loop runs would be lost, so wait until it does.
    while (!s.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    Release();
    m_State->server.stop();
    m_State->thread.join();
}

std::string LocalHttpServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_State->port); }

void LocalHttpServer::Release() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->isReleased = true;
    }
    m_State->released.notify_all();
}

int LocalHttpServer::requestCount() const { return m_State->requests; }

std::string RefusingUrl() {
    // Bind a port, learn its number and close it again: nothing listens there afterwards.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace Testing
