/*
 * Builds storage keys by putting the save prefix before a caller's key.
 */
#include "framework/persistence/bind_key.h"

#include "engine/core/log.h"
#include "framework/persistence/save_kit.h"

#include <stdexcept>

namespace VantaFramework::Detail {

std::string MakeBindKey(std::string_view bindKey, const char* emptyMessage) {
    // Without this check, empty keys would all map to the bare prefix and share one entry.
    if (bindKey.empty()) {
        Engine::Log::Error(emptyMessage);
        throw std::invalid_argument(emptyMessage);
    }
    return SaveKit::Prefix() + std::string(bindKey);
}

} // namespace VantaFramework::Detail
