/*
 * Loads an animator controller by name from JSON text in the asset catalogue and keeps it in a
 * map, so later requests for the same name share one object.
 */
#include "content/animator_library.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace Scrapfur::Content {

std::shared_ptr<const Engine::AnimatorController> AnimatorLibrary::Get(const std::string& name) {
    if (auto it = m_Controllers.find(name); it != m_Controllers.end()) return it->second;
    const std::string key = "Animators/" + name;
    std::shared_ptr<const Engine::AnimatorController> controller;
    if (auto text = m_Catalog.LoadNow<Engine::TextAsset>(key)) {
        std::string error;
        std::optional<nlohmann::json> doc = Engine::ParseJson(text->text(), error);
        m_Catalog.Release(text.get());
        if (!doc) Engine::Log::Error("Animator controller " + key + " is not valid JSON (" + error + ")");
        else controller = Engine::AnimatorController::FromJson(*doc, key);
    }
    // A null result is stored too, so a name that failed is not loaded or parsed again.
    m_Controllers.emplace(name, controller);
    return controller;
}

} // namespace Scrapfur::Content
