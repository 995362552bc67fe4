/*
 * Runs scene loads as small state machines. LoadSceneAsync queues a record, AdvanceSceneLoads
 * moves the queued loads along, StepSceneLoad does one unit of work, and ActivateScene swaps the
 * world's scenes and runs the builder. The record holds the preloaded assets until activation,
 * when they pass to m_ActiveScenePreloads.
 */
#include "engine/asset/asset_catalog.h"

#include "engine/asset/asset_key.h"
#include "engine/core/log.h"

#include <algorithm>
#include <exception>

namespace Engine {

std::shared_ptr<SceneLoad> AssetCatalog::LoadSceneAsync(std::string name, bool activateOnLoad) {
    auto operation = std::make_shared<SceneLoad>(name, activateOnLoad);
    int64_t frame = m_World.clock().frameCount;
    operation->m_ActivationFrame = frame;
    SceneLoadRecord record{operation, std::nullopt, frame, 0, {}};
    if (auto it = m_Scenes.find(name); it != m_Scenes.end()) record.definition = it->second;
    m_SceneLoads.push_back(std::move(record));
    return operation;
}

void AssetCatalog::AdvanceSceneLoads(int64_t frame) {
    // Builders may start loads of their own: those wait for the next frame.
    size_t count = m_SceneLoads.size();
    std::vector<std::shared_ptr<SceneLoad>> finished;
    for (size_t i = 0; i < count; ++i) {
        SceneLoadRecord& record = m_SceneLoads[i];
        SceneLoad& operation = *record.operation;
        // Work starts a frame after the request: asked for in frame 10, the first step runs in
        // frame 11 at the earliest.
        if (!operation.isDone() && frame > record.frame) StepSceneLoad(record);
        if (operation.isDone() && operation.allowSceneActivation() && frame > operation.m_ActivationFrame) {
            // The activation may start scene loads, which grow the list: index again afterwards.
            std::shared_ptr<SceneLoad> keep = record.operation;
            ActivateScene(m_SceneLoads[i]);
            finished.push_back(std::move(keep));
        }
    }
    // Erasing waits until the loop ends so that its indices stay valid. A load that is done but
    // not yet allowed to activate stays in the list.
    std::erase_if(m_SceneLoads, [&](const SceneLoadRecord& r) {
        return std::find(finished.begin(), finished.end(), r.operation) != finished.end();
    });
}

void AssetCatalog::StepSceneLoad(SceneLoadRecord& record) {
    SceneLoad& operation = *record.operation;
    if (!record.definition) {
        Log::Error("Scene not found: " + operation.sceneName());
        operation.m_Succeeded = false;
        operation.Complete();
        return;
    }
    const std::vector<std::string>& preload = record.definition->preload;
    if (record.step < preload.size()) {
        const std::string& key = preload[record.step];
        // A preload that fails is skipped, yet the step still counts, so one bad key does not
        // stall the scene.
        if (std::shared_ptr<Asset> asset = Acquire(KindFromSuffix(key), key))
            record.preloaded.push_back(std::move(asset));
        ++record.step;
        // The extra one in the divisor stands for the final completing step: with three keys
        // progress goes 0.25, 0.5, 0.75.
        operation.SetProgress(static_cast<float>(record.step) / static_cast<float>(preload.size() + 1));
        return;
    }
    operation.Complete();
}

void AssetCatalog::ActivateScene(SceneLoadRecord& record) {
    SceneLoad& operation = *record.operation;
    std::shared_ptr<SceneActivation> activation = operation.Activate();
    if (operation.succeeded()) {
        // The new preloads already hold their references when the old ones are released, so an
        // asset both scenes use does not drop to zero and leave the cache in between.
        std::vector<std::shared_ptr<Asset>> previous = std::move(m_ActiveScenePreloads);
        m_ActiveScenePreloads = std::move(record.preloaded);
        // Copied out because the builder may queue scene loads, which can reallocate the list and
        // leave record dangling; operation stays valid through the pointer the caller keeps.
        std::function<void()> build = record.definition->build;
        m_World.ReplaceScenes(operation.sceneName());
        for (const auto& asset : previous) Release(asset.get());
        if (build) {
            ConstructionScope scope(m_World);
            try {
                build();
            } catch (const std::exception& e) {
                Log::Error("Scene " + operation.sceneName() + " failed to build: " + e.what());
            }
        }
    }
    activation->Complete();
}

} // namespace Engine
