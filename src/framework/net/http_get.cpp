/*
 * Performs a blocking GET with a fresh libcurl handle per call. While the transfer runs, libcurl
 * calls back into AppendBody to collect the body and into CheckAbandon to learn whether to stop.
 * Transport failures and HTTP error statuses both end with a cleared body and an error text.
 */
#include "framework/net/http_get.h"

#include <curl/curl.h>

#include <memory>

namespace VantaFramework {
namespace {

constexpr long kTimeoutMs = 10'000;
constexpr long kMaxRedirects = 5;

// libcurl may deliver the body in several pieces. Returning a count other than the one received
// would make it abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// A non-zero result makes libcurl abort, so curl_easy_perform returns an error and the request
// ends as not ok.
int CheckAbandon(void* abandon, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abandon)->load() ? 1 : 0;
}

} // namespace

void PrepareHttp() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponse HttpGet(const std::string& url, const std::atomic<bool>& abandon) {
    HttpResponse response;
    // The handle is cleaned up on every return path.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "could not start a request";
        return response;
    }
    // Zeroed so that an empty first character later shows that libcurl wrote no message.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, kTimeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // worker threads must not get SIGALRM
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Scrapfur");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    // Progress reporting is off by default; without this line CheckAbandon would never be called.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, CheckAbandon);
    // The option takes a non-const pointer, but CheckAbandon only reads the flag.
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abandon));

    CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        // A transfer that broke off may have left part of the body here.
        response.body.clear();
        return response;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports a completed exchange as CURLE_OK even for a 404, so the status needs its own
    // check.
    if (status >= 400) {
        response.error = "HTTP error " + std::to_string(status);
        response.body.clear();
        return response;
    }
    response.ok = true;
    return response;
}

} // namespace VantaFramework
