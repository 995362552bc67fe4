#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace VantaFramework {

struct HttpResponse {
    bool ok = false;
    std::string body;  // when ok
    std::string error; // when not ok: the transport's message, "HTTP error <status>", or the limit hit
};

/// What one GET may take. The game's documents are a few hundred bytes; the limits keep a broken
/// or hostile server from costing memory or time.
struct HttpLimits {
    /// A longer body ends the request with an error (and nothing of it is kept).
    std::size_t maxBodyBytes = 64 * 1024;
    /// The whole exchange, redirects included, whatever the server does.
    std::chrono::milliseconds timeout{10'000};
};

/// One blocking GET over libcurl: http and https only (redirects too), TLS peer and host
/// verification on, no compressed encodings offered or inflated, within `limits`. Returns
/// early, not ok, once `abandon` is set. Call PrepareHttp once on the main thread before the
/// first request on any thread.
HttpResponse HttpGet(const std::string& url, const std::atomic<bool>& abandon, const HttpLimits& limits = {});

/// One-time global set-up of libcurl; idempotent, not thread-safe.
void PrepareHttp();

} // namespace VantaFramework
