/*
 * Decides which content server address is used for the run and keeps it in the static m_Url, which
 * a world teardown hook clears. Apply hands the command-line value and the environment variable to
 * Resolve, which puts the candidates through Accepted in that order, and Set stores the outcome.
 * This has to happen before OperationMgr::Init, which reads the address through Url.
 */
#include "data/tables/remote_config_setting.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Scrapfur {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size check comes first because std::equal reads as many characters of text as prefix
    // has. Only text is folded, so prefix must be given in lower case.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char p, unsigned char t) { return p == std::tolower(t); });
}

/// An http(s) URL with a host and no spaces or control characters.
bool IsHttpUrl(std::string_view url) {
    size_t schemeLength = StartsWithIgnoringCase(url, "https://") ? 8 : StartsWithIgnoringCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0) return false;
    std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest[0] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

/// The value when it is usable, else empty; `origin` names where it came from in the log line.
std::string Accepted(std::string value, std::string_view origin) {
    if (value.empty()) return value;
    if (!IsHttpUrl(value)) {
        Engine::Log::Warning(
            fmt::format("Remote configuration: {} is not an http(s) URL and is ignored: {}", origin, value));
        return {};
    }
    while (value.ends_with('/')) value.pop_back();
    // DocumentPath begins with a slash, so with the trailing ones gone the joined address has just
    // one there.
    return value;
}

} // namespace

std::string RemoteConfigSetting::Resolve(const std::optional<std::string>& commandLine, const char* environment) {
    if (commandLine) {
        std::string url = Accepted(*commandLine, CommandLineOption);
        // A refused command-line value comes back empty, so the environment still gets its turn.
        if (!url.empty()) return url;
    }
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return environment ? Accepted(environment, EnvironmentVariable) : std::string();
}

void RemoteConfigSetting::Apply(const std::optional<std::string>& commandLine) {
    Set(Resolve(commandLine, std::getenv(std::string(EnvironmentVariable).c_str())));
}

void RemoteConfigSetting::Set(std::string url) {
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] { m_Url.clear(); }), true);
    m_Url = std::move(url);
}

} // namespace Scrapfur
