#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vanta {

class BaseSdk;

/// Makes channel implementations by class name, the names of the channel binding table. The
/// channel adapters live outside the game and register their factories at program start; a
/// name nobody registered makes nothing.
class SdkRegistry {
public:
    using Factory = std::function<std::unique_ptr<BaseSdk>()>;

    SdkRegistry() = delete;

    /// Replaces an earlier factory of the same name.
    static void Register(std::string className, Factory factory);
    static void Unregister(std::string_view className);
    static bool IsRegistered(std::string_view className);
    /// nullptr when no factory has the name (or the factory made nothing).
    static std::unique_ptr<BaseSdk> Create(std::string_view className);
};

} // namespace Vanta
