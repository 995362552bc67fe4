/*
 * Keeps one process-wide map from class name to factory; adapters fill it through Register, and
 * Create looks a name up, runs its factory and hands the new object to the caller.
 */
#include "services/channel/sdk_registry.h"

#include "services/sdk/base_sdk.h"

#include <map>

namespace Vanta {

namespace {

// The function-local static is built on first call, so an adapter registering during static
// initialisation never meets an unconstructed map.
std::map<std::string, SdkRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, SdkRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void SdkRegistry::Register(std::string className, Factory factory) {
    Factories()[std::move(className)] = std::move(factory);
}

void SdkRegistry::Unregister(std::string_view className) {
    auto it = Factories().find(className);
    if (it != Factories().end()) Factories().erase(it);
}

bool SdkRegistry::IsRegistered(std::string_view className) { return Factories().contains(className); }

std::unique_ptr<BaseSdk> SdkRegistry::Create(std::string_view className) {
    auto it = Factories().find(className);
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second();
}

} // namespace Vanta
