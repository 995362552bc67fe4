#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AssetCatalog;

/// A registered scene: what its load waits for and what it builds when activated.
struct SceneDefinition {
    /// Builds the scene's objects once the old scenes are gone; runs inside a ConstructionScope.
    std::function<void()> build;
    /// Keys loaded one per frame before the scene counts as loaded, held while the scene is the
    /// active one. The suffix gives the kind: ".png" picture, ".mp3" sound, ".prefab" template,
    /// anything else text.
    std::vector<std::string> preload;
};

/// Something that finishes on a later frame, in the FrameStart phase. Poll it once per frame.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return m_Done; }
    /// 0 to 1; exactly 1 once done.
    float progress() const { return m_Progress; }

protected:
    friend class AssetCatalog;
    void SetProgress(float progress) { m_Progress = progress; }
    void Complete() {
        m_Progress = 1.0f;
        m_Done = true;
    }

private:
    float m_Progress = 0.0f;
    bool m_Done = false;
};

/// The switch to a loaded scene: done once the old scenes are replaced and the new one is built.
class SceneActivation final : public AsyncOperation {};

/// Loading a scene. Done once the scene is loaded (its progress then reads 1); with
/// allowSceneActivation it is activated in that same step, otherwise it waits for Activate().
class SceneLoad final : public AsyncOperation {
public:
    SceneLoad(std::string sceneName, bool allowSceneActivation)
        : m_SceneName(std::move(sceneName)), m_AllowSceneActivation(allowSceneActivation) {}

    const std::string& sceneName() const { return m_SceneName; }
    /// False once done when no scene of that name is registered.
    bool succeeded() const { return m_Succeeded; }
    bool allowSceneActivation() const { return m_AllowSceneActivation; }
    /// Setting it lets the scene activate as soon as it is loaded (on a later frame when it
    /// already is); the same as Activate().
    void SetAllowSceneActivation(bool allow);
    /// Asks for the activation; it happens and completes on a later frame. Every call returns
    /// the same operation. For a failed load the activation completes without changing scenes.
    std::shared_ptr<SceneActivation> Activate();
    /// Empty until activation was asked for.
    const std::shared_ptr<SceneActivation>& activation() const { return m_Activation; }

private:
    friend class AssetCatalog;

    std::string m_SceneName;
    bool m_AllowSceneActivation;
    bool m_Succeeded = true;
    std::shared_ptr<SceneActivation> m_Activation;
    int64_t m_ActivationFrame = 0; // the frame in which activation was asked for
};

} // namespace Engine
