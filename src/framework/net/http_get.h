#pragma once

#include <atomic>
#include <string>

namespace VantaFramework {

struct HttpResponse {
    bool ok = false;
    std::string body;  // when ok
    std::string error; // when not ok: the transport's message, or "HTTP error <status>"
};

/// One blocking GET over libcurl: http and https only (redirects too), TLS peer and host
/// verification on, 10 s for the whole exchange. Returns early, not ok, once `abandon` is set.
/// Call PrepareHttp once on the main thread before the first request on any thread.
HttpResponse HttpGet(const std::string& url, const std::atomic<bool>& abandon);

/// One-time global set-up of libcurl; idempotent, not thread-safe.
void PrepareHttp();

} // namespace VantaFramework
