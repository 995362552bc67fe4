#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Scrapfur {

/// Where the remote configuration comes from: the address of the content server (scheme, host,
/// optional port and base path). The document is read from that address followed by
/// OperationMgr::DocumentPath. Empty means no server: the defaults stand.
class RemoteConfigSetting {
public:
    static constexpr std::string_view CommandLineOption = "--remote-config";
    static constexpr std::string_view EnvironmentVariable = "SCRAPFUR_REMOTE_CONFIG";

    /// The command-line value wins over the environment's. A value that is not an http or https
    /// URL is logged and ignored, as if it were not given. Trailing slashes are dropped.
    static std::string Resolve(const std::optional<std::string>& commandLine, const char* environment);
    /// Resolve against the process environment and keep the result for this run.
    static void Apply(const std::optional<std::string>& commandLine);

    static const std::string& Url() { return m_Url; }
    /// Keeps `url` for this run as given (callers pass a resolved value).
    static void Set(std::string url);

private:
    static inline std::string m_Url;
};

} // namespace Scrapfur
