#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "framework/core/korvo.h"
#include "framework/core/transform_extent.h"
#include "framework/event/listener.h"
#include "framework/event/message_name.h"
#include "framework/timer/time_unit.h"
#include "framework/ui/ui_listener.h"
#include "framework/ui/ui_manager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Button;
class Graphic;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace VantaFramework {

/// The base of panels and panel parts: one-line shorthands for the framework services, each
/// doing what the service it names does.
class SimpleMono : public Engine::Component {
public:
    /// Lets go of what the object holds; empty here.
    virtual void Dispose() {}

    // Panels (UIManager).
    template <class T>
    void OpenUI(std::function<void(T*)> callback = nullptr, ObjectArgs args = {}) {
        Korvo::UI()->Open<T>(std::move(callback), std::move(args));
    }
    template <class T>
    void CloseUI() {
        Korvo::UI()->Close<T>();
    }
    void CloseAllUI() { Korvo::UI()->CloseAll(); }
    template <class T>
    void ShowUI() {
        Korvo::UI()->ShowUI<T>();
    }
    template <class T>
    void HideUI() {
        Korvo::UI()->HideUI<T>();
    }
    template <class T>
    T* GetUI() const {
        return Korvo::UI()->GetBase<T>();
    }
    void ShowTips(const std::string& message) { Korvo::UI()->ShowTips(message); }
    void ShowTipBox(const std::string& message) { Korvo::UI()->ShowTipBox(message); }

    // Assets (AssetManager).
    template <class T>
    void LoadAssetAsync(std::string path, std::function<void(std::shared_ptr<T>)> action) {
        Korvo::Asset()->LoadAssetAsync<T>(std::move(path), std::move(action));
    }
    void LoadTemplateAsync(const std::string& path, Engine::Transform* parent,
                           std::function<void(Engine::GameObject*)> action = nullptr);
    void LoadSpriteAsync(Engine::Image* image, const std::string& path,
                         std::function<void(Engine::Image*)> action = nullptr);
    /// The object's own image is the target; an object without one logs a warning.
    void LoadSpriteAsync(Engine::Transform* transform, const std::string& path,
                         std::function<void(Engine::Image*)> action = nullptr);
    void LoadSpriteAsync(Engine::GameObject* gameObject, const std::string& path,
                         std::function<void(Engine::Image*)> action = nullptr);
    template <class T>
    void Release(const std::shared_ptr<T>& asset) {
        Korvo::Asset()->ReleaseAsset(asset);
    }
    /// Releases the image's picture, when it shows one, and takes it off (the image is disabled
    /// until it gets a new one), so the picture is never released twice.
    void Release(Engine::Image* image);
    /// Releases an instance at once; nothing for an empty one.
    void ReleaseInstance(Engine::GameObject* obj);

    // Timers (TimerManager).
    int AddTimeTask(std::function<void(int)> callback, double delay, TimeUnit timeUnit = TimeUnit::Millisecond,
                    int count = 1);
    int AddFrameTask(std::function<void(int)> callback, int delay, int count = 1);

    // Sound (AudioManager).
    void PlayBGM(const std::string& path, bool isLoop);
    void PlayAudio(const std::string& path);
    /// "Sfx/sfx_btn".
    void PlayClickSFX();

    // Messages (EventManager).
    void RegistEvent(MessageName name, Listener listener);
    void RemoveEvent(MessageName name, const Listener& listener);
    void SendEvent(MessageName name, const MessageData* data = nullptr);

    // Widgets.
    void SetActive(Engine::GameObject* gameObject, bool state);
    /// The component's object: a button, transform, text or image.
    void SetActive(const Engine::Component* component, bool state);
    void SetText(Engine::Text* text, const std::string& value);
    void SetText(Engine::Text* text, int value);
    /// Plain decimal form, as short as it reads back exactly, never with an exponent ("1.5", "2").
    void SetText(Engine::Text* text, float value);
    /// "hh:mm:ss" (see FormatTimeStamp).
    void SetTimeStamp(Engine::Text* text, int64_t seconds);
    /// Hours, minutes and seconds, each at least two digits: 3725 gives "01:02:05", hours past
    /// 99 keep all their digits. A negative time shows as "00:00:00".
    static std::string FormatTimeStamp(int64_t seconds);
    void SetColor(Engine::Graphic* graphic, Engine::Color color);
    /// An HTML colour text ("#FFD700", "red"); white when it does not parse.
    void SetColor(Engine::Graphic* graphic, std::string_view html);
    void SetFill(Engine::Slider* slider, float value);
    void SetFill(Engine::Image* image, float value);
    void AddListener(Engine::Button* button, std::function<void()> callback);

    /// The T on the descendant at the slash-separated path below `base` (an empty path: on base
    /// itself); nullptr when there is none (a missing child also logs an error line).
    template <class T>
    static T* Find(const Engine::Transform* base, std::string_view path) {
        if (!base) return nullptr;
        if (path.empty()) return base->gameObject()->GetComponent<T>();
        return TransformExtent::GetComponent<T>(base, path);
    }
    template <class T>
    static T* Find(const Engine::GameObject* base, std::string_view path) {
        return base ? Find<T>(base->transform(), path) : nullptr;
    }
    template <class T>
    static T* Find(const Engine::Component* base, std::string_view path) {
        return base ? Find<T>(base->transform(), path) : nullptr;
    }
    /// Below this object: how a panel finds its widgets in its creation step.
    template <class T>
    T* Find(std::string_view path) const {
        return Find<T>(transform(), path);
    }

    // Pointer callbacks on any object (its UIListener, added when missing). The callback replaces
    // the one in that slot; non-empty args replace the listener's shared args.
    void OnClick(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});
    void OnClickDown(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});
    void OnClickUp(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});
    void OnBeginDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});
    void OnDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});
    void OnEndDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args = {});

private:
    static void SetListener(Engine::GameObject* go, UIListener::Callback UIListener::*slot,
                            UIListener::Callback callback, ObjectArgs args);
};

} // namespace VantaFramework
