#include "framework/net/http_get.h"

#include <curl/curl.h>

#include <memory>

namespace VantaFramework {
namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
    const std::atomic<bool>* abandon;
    std::chrono::steady_clock::time_point deadline;
    std::size_t maxBodyBytes;
    std::string body;
    bool tooLarge = false;
    bool late = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    auto& t = *static_cast<Transfer*>(userData);
    const size_t n = size * count;
    if (n > t.maxBodyBytes - t.body.size()) {
        t.tooLarge = true;
        return 0; // anything but n ends the transfer
    }
    t.body.append(data, n);
    return n;
}

// libcurl calls this at least once a second even on a silent connection. Its own time-out
// already ends the exchange; the deadline here is the same limit, kept even if a stalled
// receive path kept curl from checking its own.
int CheckProgress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(userData);
    if (std::chrono::steady_clock::now() > t.deadline) t.late = true;
    return t.abandon->load() || t.late ? 1 : 0;
}

} // namespace

void PrepareHttp() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse HttpGet(const std::string& url, const std::atomic<bool>& abandon, const HttpLimits& limits) {
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "could not start a request";
        return response;
    }
    Transfer transfer{&abandon, std::chrono::steady_clock::now() + limits.timeout, limits.maxBodyBytes, {}};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads must not get SIGALRM
    // No Accept-Encoding is sent and nothing is inflated: a small compressed body can inflate to
    // gigabytes, and the documents are tiny anyway.
    curl_easy_setopt(c, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    // A declared length over the limit is refused before any of the body is read.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Scrapfur");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, CheckProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        const std::string limit = std::to_string(limits.maxBodyBytes);
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the response is larger than " + limit + " bytes";
        } else if (transfer.late) {
            response.error = "no complete response within " + std::to_string(limits.timeout.count()) + " ms";
        } else {
            response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        }
        return response;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) {
        response.error = "HTTP error " + std::to_string(status);
        return response;
    }
    response.ok = true;
    response.body = std::move(transfer.body);
    return response;
}

} // namespace VantaFramework
