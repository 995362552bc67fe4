/*
 * Completes resource keys with their file suffix, asks the asset catalogue to load them and puts
 * the result on a component. Since a load finishes later, the callbacks hold a Ref to the
 * component and check it on arrival; if it is gone, the loaded asset is released so that its
 * reference does not leak. Instances go back through ReleaseInstance, at once or from a routine
 * after a delay.
 */
#include "framework/asset/asset_manager.h"

#include "engine/asset/audio_clip.h"
#include "engine/asset/sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/asset/held_picture.h"

#include <type_traits>

namespace VantaFramework {
namespace {

constexpr const char* kPictureSuffix = ".png";
constexpr const char* kSoundSuffix = ".mp3";
constexpr const char* kTemplateSuffix = ".prefab";

/// Loads a picture for an Image (shown in white) or a SpriteRenderer (colour kept). When it
/// arrives the component's old picture is released; when the component died meanwhile, the new
/// picture is released instead.
template <class Target>
void LoadPictureInto(Engine::AssetCatalog& catalog, const std::string& resKey, Target* target,
                     std::function<void(Target*)> callback) {
    Engine::AssetCatalog* cat = &catalog; // the catalogue outlives its requests; the service may not
    Engine::Ref<Target> ref(target);
    cat->LoadAsync<Engine::Sprite>(resKey + kPictureSuffix, [=](std::shared_ptr<Engine::Sprite> sprite) {
        Target* live = ref.get();
        if (!live) {
            if (!sprite) return;
            cat->Release(sprite.get());
            // `sprite` still shares ownership here, so its name can be read after the catalogue's
            // reference was given back.
            Engine::Log::Warning("Images are destroyed before the resource has finished loading:" + sprite->name());
            return;
        }
        // The old picture stays on screen until this point and is released before SetSprite drops
        // the pointer to it. A failed load also gets here, with an empty sprite: the old picture
        // goes and the callback still runs.
        if (const auto& shown = live->sprite()) cat->Release(shown.get());
        live->SetEnabled(true);
        live->SetSprite(std::move(sprite));
        if constexpr (std::is_same_v<Target, Engine::Image>) live->SetColor(Engine::Color::white());
        if (callback) callback(live);
    });
}

} // namespace

void AssetManager::LoadTemplateAsync(const std::string& resKey, Engine::Transform* parent,
                                     std::function<void(Engine::GameObject*)> callback) {
    catalog().InstantiateAsync(resKey + kTemplateSuffix, parent, true, std::move(callback));
}

void AssetManager::LoadSpriteAsync(const std::string& resKey, Engine::Image* image,
                                   std::function<void(Engine::Image*)> callback) {
    LoadPictureInto(catalog(), resKey, image, std::move(callback));
}

void AssetManager::LoadSpriteAsync(const std::string& resKey, Engine::SpriteRenderer* spriteRenderer,
                                   std::function<void(Engine::SpriteRenderer*)> callback) {
    LoadPictureInto(catalog(), resKey, spriteRenderer, std::move(callback));
}

void AssetManager::LoadAudioAsync(const std::string& resKey, Engine::AudioSource* audioSource,
                                  std::function<void(Engine::AudioSource*)> callback) {
    Engine::AssetCatalog* cat = &catalog();
    if (audioSource && audioSource->clip()) cat->Release(audioSource->clip().get());
    Engine::Ref<Engine::AudioSource> target(audioSource);
    cat->LoadAsync<Engine::AudioClip>(resKey + kSoundSuffix, [=](std::shared_ptr<Engine::AudioClip> clip) {
        Engine::AudioSource* live = target.get();
        if (!live) {
            // Nobody is left to hold the clip.
            if (clip) cat->Release(clip.get());
            return;
        }
        // A failed load arrives as an empty clip, which is set too, and the callback still runs.
        live->SetClip(std::move(clip));
        if (callback) callback(live);
    });
}

void AssetManager::InstantiateAsync(const std::string& key, std::function<void(Engine::GameObject*)> success) {
    catalog().InstantiateAsync(key, nullptr, false, std::move(success));
}

void AssetManager::ReleaseInstance(Engine::GameObject* obj, float delayTime) {
    if (!obj || !obj->IsAlive()) return;
    if (delayTime > 0.0f) {
        // The object may be destroyed during the wait, so the routine gets a Ref instead of a raw
        // pointer. A zero or negative delay releases at once.
        StartRoutine(ReleaseInstanceLater(Engine::Ref<Engine::GameObject>(obj), delayTime));
    } else {
        ReleaseInstanceNow(obj);
    }
}

void AssetManager::ReleaseInstanceNow(Engine::GameObject* obj) {
    // Pictures go first, while the object is still alive, because ReleaseHeldPictures skips dead
    // ones. It also clears each sprite, so HeldPicture's OnDestroy finds nothing to release a
    // second time.
    ReleaseHeldPictures(obj);
    // False means the catalogue did not make this object, so it has to be destroyed directly.
    if (catalog().ReleaseInstance(obj)) return;
    Engine::Log::Warning("AssetManager has no record of this object:" + obj->name());
    Engine::GameObject::Destroy(obj);
}

// `obj` is taken by value: the coroutine keeps its own copy across the wait, when the caller's
// arguments are long gone.
Engine::Routine AssetManager::ReleaseInstanceLater(Engine::Ref<Engine::GameObject> obj, float delayTime) {
    co_await Engine::WaitForSeconds{delayTime};
    if (Engine::GameObject* live = obj.get()) ReleaseInstanceNow(live);
}

} // namespace VantaFramework
