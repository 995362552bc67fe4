/*
 * Builds run settings whose content hook is the game's own RegisterAll.
 */
#include "support/content_run.h"

#include "content/content.h"

namespace Testing {

Scrapfur::RunSettings ContentRun() {
    Scrapfur::RunSettings settings;
    settings.registerContent = Scrapfur::Content::RegisterAll;
    return settings;
}

} // namespace Testing
