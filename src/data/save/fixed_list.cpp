/*
 * Keeps the logging for RequireLength out of the template, so the header needs neither the log nor
 * fmt and one function serves all element types.
 */
#include "data/save/fixed_list.h"

#include "engine/core/log.h"

#include <fmt/format.h>

namespace Scrapfur::Detail {

void WarnWrongLength(const std::string& bindKey, std::size_t found, std::size_t length) {
    Engine::Log::Warning(fmt::format("Saved value of {} holds {} entries instead of {}; using the default and "
                                     "keeping the stored text until it is replaced",
                                     bindKey, found, length));
}

} // namespace Scrapfur::Detail
