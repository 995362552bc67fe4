/*
 * Builds the one warning logged when stored object text cannot be parsed, keeping the log header
 * out of the template code that calls it.
 */
#include "framework/persistence/isave_kit.h"

#include "engine/core/log.h"

namespace VantaFramework::Detail {

void WarnUnreadableObj(std::string_view key, std::string_view why) {
    Engine::Log::Warning("Saved value of " + std::string(key) + " is unreadable (" + std::string(why) +
                         "); using the default and keeping the stored text until it is replaced");
}

} // namespace VantaFramework::Detail
