/*
 * Runs a small HTTP or HTTPS server on the loopback address for tests of network code. The
 * constructor registers a handler per route, binds a free port and starts a thread that serves
 * requests. Handlers share State with the test: they count requests and keep the latest headers,
 * and a held route waits until Release. The destructor wakes waiting handlers before it stops the
 * server and joins the thread.
 */
#include "support/local_http_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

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

namespace {

/// A server whose certificate is signed by its own fresh key, valid for an hour.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) throw std::runtime_error("test certificate could not be made");
    // The stored version counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-issued. This has to
    // come before signing, since the signature covers the fields set above.
    X509_set_issuer_name(cert.get(), name);
    X509_sign(cert.get(), key.get(), EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(cert.get(), key.get()); // takes its own references
    if (!server->is_valid()) throw std::runtime_error("test TLS server could not start");
    return server;
}

} // namespace

// Kept on the heap so that its address stays fixed for the handlers and the thread, which hold
// references to it. The mutex guards the two flags and lastHeaders, and the one condition variable
// serves both held routes and the pauses of endless ones.
struct LocalHttpServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    bool isStopping = false;
    std::atomic<int> requests = 0;
    httplib::Headers lastHeaders;
};

LocalHttpServer::LocalHttpServer(std::vector<Route> routes, Transport transport) : m_State(std::make_unique<State>()) {
    State& s = *m_State;
    bool tls = transport == Transport::SelfSignedHttps;
    s.server = tls ? SelfSignedServer() : std::make_unique<httplib::Server>();
    s.scheme = tls ? "https" : "http";
    for (Route& route : routes) {
        // The route is captured by value because the routes parameter is gone once the constructor
        // returns, while State lives on.
        s.server->Get(route.path, [&s, route](const httplib::Request& request, httplib::Response& response) {
            // Counted before any waiting, so a test can see that a held request has arrived.
            ++s.requests;
            {
                std::unique_lock lock(s.mutex);
                s.lastHeaders = request.headers;
                // Waiting gives up the mutex, so Release and requestHeader can still take it.
                // After a release the flag stays set and later requests pass straight through.
                if (route.held) s.released.wait(lock, [&s] { return s.isReleased; });
            }
            response.status = route.status;
            for (const auto& [name, value] : route.headers) response.set_header(name, value);
            if (!route.endless) {
                response.set_content(route.body, "application/json");
                return;
            }
            response.set_chunked_content_provider("application/json", [&s, route](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(s.mutex);
                // The wait is also the pause between chunks. It runs its full length unless the
                // server is stopping, in which case returning false ends the response.
                if (s.released.wait_for(lock, route.pause, [&s] { return s.isStopping; })) return false;
                // Unlocked before writing, so a slow client does not block other handlers or the
                // test.
                lock.unlock();
                return sink.is_writable() && sink.write(route.body.data(), route.body.size());
            });
        });
    }
    // Bound before the thread starts, so the port is known to baseUrl() as soon as the constructor
    // returns.
    s.port = s.server->bind_to_any_port("127.0.0.1");
    if (s.port <= 0) throw std::runtime_error("test HTTP server could not bind");
    s.thread = std::thread([&s] { s.server->listen_after_bind(); });
    // stop() before the loop runs would be lost, so wait until it does.
    while (!s.server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer() {
    {
        // The flag is set before Release(), whose notification then wakes held handlers and
        // pausing endless ones alike. Handlers still waiting would otherwise keep the join below
        // from finishing.
        std::lock_guard lock(m_State->mutex);
        m_State->isStopping = true;
    }
    Release();
    m_State->server->stop();
    m_State->thread.join();
}

std::string LocalHttpServer::baseUrl() const {
    return m_State->scheme + "://127.0.0.1:" + std::to_string(m_State->port);
}

void LocalHttpServer::Release() {
    {
        std::lock_guard lock(m_State->mutex);
        m_State->isReleased = true;
    }
    m_State->released.notify_all();
}

int LocalHttpServer::requestCount() const { return m_State->requests; }

std::string LocalHttpServer::requestHeader(const std::string& name) const {
    std::lock_guard lock(m_State->mutex);
    // httplib compares header names without regard to case, so the spelling of name may differ
    // from the one sent.
    auto it = m_State->lastHeaders.find(name);
    return it == m_State->lastHeaders.end() ? std::string() : it->second;
}

std::string RefusingUrl() {
    // Bind a port, learn its number and close it again: nothing listens there afterwards.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then writes back into address.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(sock);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace Testing
