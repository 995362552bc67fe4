// What a hostile or broken content server costs one fetch: its time and the peak memory of the
// process doing it. The server runs in a process of its own (so its bodies do not count); each
// fetch runs in a fresh child of this small process, which reports its peak resident memory.
#include "framework/net/http_get.h"
#include "support/local_http_server.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

/// One gzip member holding `zeros` zero bytes.
std::string GzipOfZeros(std::size_t zeros) {
    z_stream z{};
    // Adding 16 to the window size of 15 bits makes zlib write a gzip header and trailer instead
    // of its own.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string block(kMegabyte, '\0');
    std::string out;
    char buffer[64 * 1024];
    // Input goes in whole blocks, so a size that is no multiple of 1 MB is rounded up. For 100 MB
    // the last turn has 99 MB fed, and 99 + 1 reaches 100, so it alone passes Z_FINISH.
    for (std::size_t fed = 0; fed < zeros; fed += block.size()) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
        z.avail_in = static_cast<uInt>(block.size());
        const int flush = fed + block.size() >= zeros ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean more output is waiting, so deflate runs again until
        // it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

/// A valid remote document of about `bytes` bytes.
std::string HugeDocument(std::size_t bytes) {
    std::string doc = R"({"rc_show_ad_icon":false,"rc_inter_close":[)";
    while (doc.size() < bytes) doc += R"("GameOverUI",)";
    // The last entry has no comma, which keeps the array valid JSON after the repeated entries
    // that each end in one.
    doc += R"("SummarizeUI"]})";
    return doc;
}

/// The servers, in a child process; gives their base URL.
class ServerProcess {
public:
    ServerProcess() {
        int fds[2];
        if (::pipe(fds) != 0) std::abort();
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::close(fds[0]);
            const std::string bomb = GzipOfZeros(100 * kMegabyte); // about 100 KB
            std::string bombs;
            // Gzip allows members to follow one another, so the joined copies still form one valid
            // body.
            for (int i = 0; i < 120; ++i) bombs += bomb; // 12 MB that inflate to 12 GB
            using Route = Testing::LocalHttpServer::Route;
            const std::vector<std::pair<std::string, std::string>> gzip{{"Content-Encoding", "gzip"}};
            Testing::LocalHttpServer server({
                Route{"/endless", 200, std::string(64 * 1024, ' '), false, {}, true},
                Route{"/bomb", 200, bombs, false, gzip},
                Route{"/endless-bomb", 200, bomb, false, gzip, true},
                Route{"/huge", 200, HugeDocument(100 * kMegabyte)},
                Route{"/silent", 200, "", true},
                Route{"/trickle", 200, " ", false, {}, true, std::chrono::milliseconds(500)},
            });
            const std::string url = server.baseUrl();
            // Sent only once the server is built: the parent blocks in read until then, so its
            // constructor cannot return before there is a URL to use.
            if (::write(fds[1], url.data(), url.size()) != static_cast<ssize_t>(url.size())) ::_exit(1);
            ::close(fds[1]);
            // Keeps the server object alive and the child out of the benchmark code; the loop is
            // there because pause returns after a handled signal.
            for (;;) ::pause();
        }
        ::close(fds[1]);
        char buffer[256];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        ::close(fds[0]);
        // Zero bytes means the child ended without sending its URL. The parent sees that only
        // because it closed its own write end first.
        if (n <= 0) std::abort();
        m_Url.assign(buffer, static_cast<std::size_t>(n));
    }
    // The child never exits by itself, so it is killed, then waited for so that no zombie remains.
    ~ServerProcess() {
        ::kill(m_Pid, SIGKILL);
        ::waitpid(m_Pid, nullptr, 0);
    }
    const std::string& url() const { return m_Url; }

private:
    pid_t m_Pid = -1;
    std::string m_Url;
};

const ServerProcess& Servers() {
    static ServerProcess servers;
    return servers;
}

// Crosses the pipe as raw bytes, so it must stay trivially copyable: no strings, no pointers.
struct Outcome {
    double seconds = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

/// Runs `path` (or nothing, for an empty path) in a fresh child and reads what it measured.
Outcome FetchInChild(const std::string& path) {
    int fds[2];
    if (::pipe(fds) != 0) std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        Outcome outcome;
        if (!path.empty()) {
            VantaFramework::PrepareHttp();
            // Nothing here sets this flag, so the fetch lasts until HttpGet returns by itself.
            std::atomic<bool> abandon = false;
            // The clock starts after PrepareHttp, leaving HTTP set-up out of the time, though its
            // memory still counts in the peak.
            const auto start = std::chrono::steady_clock::now();
            outcome.ok = VantaFramework::HttpGet(Servers().url() + path, abandon).ok;
            outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        // Linux gives this peak in kilobytes, hence the division by 1024 in Fetch.
        outcome.peakKilobytes = usage.ru_maxrss;
        // Leaving through _exit skips static destructors. A normal exit would run the inherited
        // ServerProcess destructor and kill the server that the parent and later fetches still
        // need.
        if (::write(fds[1], &outcome, sizeof outcome) != sizeof outcome) ::_exit(1);
        ::_exit(0);
    }
    ::close(fds[1]);
    Outcome outcome;
    if (::read(fds[0], &outcome, sizeof outcome) != sizeof outcome) std::abort();
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return outcome;
}

void Fetch(benchmark::State& state, const std::string& path) {
    // Starts the server in the parent before any fetch child is forked. Otherwise the first call
    // would happen inside a child, which would start a server of its own and leave it running.
    Servers();
    // An empty path fetches nothing, so this is the memory a child uses anyway, the baseline for
    // peak_MB.
    const Outcome idle = FetchInChild("");
    Outcome outcome;
    for (auto _ : state) {
        outcome = FetchInChild(path);
        // Reports the time measured in the child, so forking and waiting are not counted.
        state.SetIterationTime(outcome.seconds);
    }
    state.counters["peak_MB"] = static_cast<double>(outcome.peakKilobytes) / 1024.0;
    state.counters["idle_child_MB"] = static_cast<double>(idle.peakKilobytes) / 1024.0;
    // Becomes 1 for any fetch that was not ok, whatever the reason.
    state.counters["refused"] = outcome.ok ? 0 : 1;
}

} // namespace

// UseManualTime makes the library use the child's seconds, and the single iteration ties each
// counter to one fetch.
BENCHMARK_CAPTURE(Fetch, EndlessChunkedBody, std::string("/endless"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, GzipBomb12MBDeclared, std::string("/bomb"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// This route's body is one 100 MB member, not the 120 joined copies of the case above.
BENCHMARK_CAPTURE(Fetch, EndlessGzipBomb, std::string("/endless-bomb"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, Document100MB, std::string("/huge"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, SilentServer, std::string("/silent"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fetch, TricklingBody, std::string("/trickle"))
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
