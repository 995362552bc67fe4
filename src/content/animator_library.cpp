/*
 * Loads animator controllers by name through the asset catalogue and keeps each result, null ones
 * included, for later calls with the same name.
 */
#include "content/animator_library.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace Scrapfur::Content {

std::shared_ptr<const Engine::AnimatorController> AnimatorLibrary::Get(const std::string& name) {
    if (auto it = m_Controllers.find(name); it != m_Controllers.end()) return it->second;
    const std::string key = "Animators/" + name;
    std::shared_ptr<const Engine::AnimatorController> controller;
    if (auto text = m_Catalog.LoadNow<Engine::TextAsset>(key)) {
        // With exceptions switched off, malformed text yields a discarded value instead of a
        // throw.
        nlohmann::json doc = nlohmann::json::parse(text->text(), nullptr, false);
        m_Catalog.Release(text.get());
        if (doc.is_discarded()) Engine::Log::Error("Animator controller " + key + " is not valid JSON");
        else controller = Engine::AnimatorController::FromJson(doc, key);
    }
    // Null is stored too, so a broken file is tried and logged once.
    m_Controllers.emplace(name, controller);
    return controller;
}

} // namespace Scrapfur::Content
