#pragma once

#include "engine/asset/asset_catalog.h"
#include "engine/asset/scene_load.h"
#include "engine/routine/routine.h"
#include "framework/core/mono_singleton.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AudioSource;
class Image;
class SpriteRenderer;
} // namespace Engine

namespace VantaFramework {

/// Loads pictures, sounds, templates and scenes by key from the asset catalogue and releases them
/// again. Picture keys get ".png", sound keys ".mp3" and template keys ".prefab" appended here.
/// Every callback runs on a later frame, on the main thread.
class AssetManager : public MonoSingleton<AssetManager> {
public:
    /// `success` gets the asset, or empty when the key cannot be loaded (the catalogue logs why).
    template <class T>
    void LoadAssetAsync(std::string key, std::function<void(std::shared_ptr<T>)> success) {
        catalog().LoadAsync<T>(std::move(key), std::move(success));
    }
    /// Instantiates resKey + ".prefab" under parent, keeping its local placement.
    void LoadTemplateAsync(const std::string& resKey, Engine::Transform* parent,
                           std::function<void(Engine::GameObject*)> callback);
    /// Shows resKey + ".png" on the image (enabled, colour white), releasing its old picture.
    void LoadSpriteAsync(const std::string& resKey, Engine::Image* image, std::function<void(Engine::Image*)> callback);
    /// The same for a world sprite; the colour is left alone.
    void LoadSpriteAsync(const std::string& resKey, Engine::SpriteRenderer* spriteRenderer,
                         std::function<void(Engine::SpriteRenderer*)> callback);
    /// Releases the source's clip now, then sets resKey + ".mp3" as its clip.
    void LoadAudioAsync(const std::string& resKey, Engine::AudioSource* audioSource,
                        std::function<void(Engine::AudioSource*)> callback);
    /// Loads and activates the scene; `success` gets the finished load, or empty when it failed.
    void LoadSceneAsync(const std::string& key, std::function<void(std::shared_ptr<Engine::SceneLoad>)> success);
    /// The scene change the game uses. With activateOnLoad, doneCB (given nothing) runs once the
    /// scene is loaded and active. Otherwise loadCB gets a shown progress each frame that rises
    /// by at most the frame's delta and never passes the real one, exactly 1 before the scene is
    /// activated; doneCB then gets the finished activation (nothing when the load failed).
    void LoadSceneAsync(const std::string& sceneName, std::function<void(float)> loadCB,
                        std::function<void(std::shared_ptr<Engine::SceneActivation>)> doneCB, bool activateOnLoad);
    /// Instantiates the key as it is, without a parent.
    void InstantiateAsync(const std::string& key, std::function<void(Engine::GameObject*)> success);
    /// Releases an instance, with the pictures its marked images hold (HeldPicture), after
    /// delayTime seconds of game time when positive. An object the catalogue did not make (a
    /// pooled copy) is destroyed with a warning.
    void ReleaseInstance(Engine::GameObject* obj, float delayTime = 0.0f);
    /// Releases one reference of a loaded asset.
    template <class T>
    void ReleaseAsset(const std::shared_ptr<T>& obj) {
        if (obj) catalog().Release(obj.get());
    }

private:
    Engine::AssetCatalog& catalog() const { return Engine::AssetCatalog::Of(world()); }
    void ReleaseInstanceNow(Engine::GameObject* obj);
    Engine::Routine ReleaseInstanceLater(Engine::Ref<Engine::GameObject> obj, float delayTime);
    Engine::Routine WaitForScene(std::shared_ptr<Engine::SceneLoad> load,
                                 std::function<void(std::shared_ptr<Engine::SceneLoad>)> done);
    Engine::Routine ShowSceneProgress(std::shared_ptr<Engine::SceneLoad> load, std::function<void(float)> loadCB,
                                      std::function<void(std::shared_ptr<Engine::SceneActivation>)> doneCB);
};

} // namespace VantaFramework
