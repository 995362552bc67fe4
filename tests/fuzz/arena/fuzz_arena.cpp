// An arena document: read, and when it reads, built into a world whose physics then runs for a
// second. A document the reader takes must never reach a Box2D assertion or a hang.

#include "content/animator_library.h"
#include "content/arena_builder.h"
#include "content/arena_document.h"
#include "content/content.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/json_parse.h"
#include "fuzz_support.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const std::optional<nlohmann::json> json = Engine::ParseJson(Fuzz::Text(data, size), error);
    if (!json) return 0;
    std::optional<Scrapfur::Content::ArenaDocument> doc;
    try {
        doc = Scrapfur::Content::ReadArenaDocument(*json);
    } catch (const std::runtime_error&) {
        return 0;
    }
    Fuzz::Run run;
    Engine::AssetCatalog& catalog = Engine::AssetCatalog::Of(run.world());
    Scrapfur::Content::RegisterAll(catalog);
    Scrapfur::Content::AnimatorLibrary animators(catalog);
    {
        Engine::ConstructionScope scope(run.world());
        Scrapfur::Content::BuildArena(*doc, animators);
    }
    run.Step(50);
    return 0;
}
