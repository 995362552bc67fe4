/*
 * Forwards the calls of panels and their parts to the framework services reached through Korvo,
 * and adds small helpers for widgets. The helpers check their widget for null and do nothing
 * without one, so a panel can pass on the result of a failed lookup. Overloads funnel into one
 * version that does the work: text of any type ends in the string SetText, and each pointer
 * callback ends in SetListener. The class holds no state of its own.
 */
#include "framework/ui/simple_mono.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/color_util.h"

#include <charconv>
#include <cstdio>

namespace VantaFramework {

void SimpleMono::LoadTemplateAsync(const std::string& path, Engine::Transform* parent,
                                   std::function<void(Engine::GameObject*)> action) {
    Korvo::Asset()->LoadTemplateAsync(path, parent, std::move(action));
}

void SimpleMono::LoadSpriteAsync(Engine::Image* image, const std::string& path,
                                 std::function<void(Engine::Image*)> action) {
    Korvo::Asset()->LoadSpriteAsync(path, image, std::move(action));
}

void SimpleMono::LoadSpriteAsync(Engine::Transform* transform, const std::string& path,
                                 std::function<void(Engine::Image*)> action) {
    // A null transform goes on as a null object, so the overload below reports both cases in one
    // place.
    LoadSpriteAsync(transform ? transform->gameObject() : nullptr, path, std::move(action));
}

void SimpleMono::LoadSpriteAsync(Engine::GameObject* gameObject, const std::string& path,
                                 std::function<void(Engine::Image*)> action) {
    Engine::Image* image = gameObject ? gameObject->GetComponent<Engine::Image>() : nullptr;
    // The action is not called on this path; a caller that waits for it gets only the warning.
    if (!image) {
        Engine::Log::Warning("No image to show " + path + " on " + (gameObject ? gameObject->name() : "nothing"));
        return;
    }
    LoadSpriteAsync(image, path, std::move(action));
}

void SimpleMono::Release(Engine::Image* image) {
    // An image without a sprite returns early, which makes a second call harmless and leaves its
    // enabled state alone.
    if (!image || !image->sprite()) return;
    // The asset service needs the sprite, so this comes before the image lets go of it.
    Korvo::Asset()->ReleaseAsset(image->sprite());
    image->SetSprite(nullptr);
    image->SetEnabled(false);
}

void SimpleMono::ReleaseInstance(Engine::GameObject* obj) {
    if (obj) Korvo::Asset()->ReleaseInstance(obj);
}

int SimpleMono::AddTimeTask(std::function<void(int)> callback, double delay, TimeUnit timeUnit, int count) {
    return Korvo::Timer()->AddTimeTask(std::move(callback), delay, timeUnit, count);
}

int SimpleMono::AddFrameTask(std::function<void(int)> callback, int delay, int count) {
    return Korvo::Timer()->AddFrameTask(std::move(callback), delay, count);
}

void SimpleMono::PlayBGM(const std::string& path, bool isLoop) { Korvo::Audio()->PlayBGM(path, isLoop); }
void SimpleMono::PlayAudio(const std::string& path) { Korvo::Audio()->PlayAudio(path); }
void SimpleMono::PlayClickSFX() { PlayAudio("Sfx/sfx_btn"); }

void SimpleMono::RegistEvent(MessageName name, Listener listener) {
    Korvo::Event()->Register(name, std::move(listener));
}
void SimpleMono::RemoveEvent(MessageName name, const Listener& listener) { Korvo::Event()->Remove(name, listener); }
void SimpleMono::SendEvent(MessageName name, const MessageData* data) { Korvo::Event()->Send(name, data); }

void SimpleMono::SetActive(Engine::GameObject* gameObject, bool state) {
    if (gameObject) gameObject->SetActive(state);
}

void SimpleMono::SetActive(const Engine::Component* component, bool state) {
    // Switches the whole object that carries the component, not the component alone.
    if (component) component->gameObject()->SetActive(state);
}

void SimpleMono::SetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Goes through the string overload, which holds the null check for all the text helpers.
void SimpleMono::SetText(Engine::Text* text, int value) { SetText(text, std::to_string(value)); }

void SimpleMono::SetText(Engine::Text* text, float value) {
    char buffer[64]; // room for the largest float written out without an exponent
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the string is built from the start and end pointers.
    // If the conversion reports an error the text is "0".
    SetText(text, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void SimpleMono::SetTimeStamp(Engine::Text* text, int64_t seconds) { SetText(text, FormatTimeStamp(seconds)); }

std::string SimpleMono::FormatTimeStamp(int64_t seconds) {
    // Clamped before the divisions, because the remainder of a negative number is negative and
    // would put minus signs inside the text.
    if (seconds < 0) seconds = 0;
    char buffer[40];
    // Hours are not wrapped into days: 90061 s gives "25:01:01". Even the largest int64_t has 16
    // digits of hours, 22 characters in all, which fits the buffer. The casts are there because
    // %lld takes long long, and int64_t may be a different type.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return buffer;
}

void SimpleMono::SetColor(Engine::Graphic* graphic, Engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

void SimpleMono::SetColor(Engine::Graphic* graphic, std::string_view html) {
    // The text is parsed even when the graphic is null; the null check sits in the overload this
    // calls.
    SetColor(graphic, ColorUtil::ParseHtmlString(html));
}

void SimpleMono::SetFill(Engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

void SimpleMono::SetFill(Engine::Image* image, float value) {
    if (image) image->SetFillAmount(value);
}

void SimpleMono::AddListener(Engine::Button* button, std::function<void()> callback) {
    // An empty callback is left out, since calling an empty std::function throws. This adds to the
    // button's own click event, while OnClick below sets a slot on a UIListener.
    if (button && callback) button->onClick().AddListener(std::move(callback));
}

// The slot is a pointer to a member of UIListener, so one body serves all six pointer events.
// Passing an empty callback clears the slot, because UIListener skips empty ones.
void SimpleMono::SetListener(Engine::GameObject* go, UIListener::Callback UIListener::*slot,
                             UIListener::Callback callback, ObjectArgs args) {
    if (!go) return;
    auto* listener = go->GetOrAddComponent<UIListener>();
    listener->*slot = std::move(callback);
    // The args belong to the listener, not to the slot: OnClick with {1} followed by OnDrag with
    // {2} makes the click callback receive {2} as well. Empty args keep what an earlier call set.
    if (!args.empty()) listener->args = std::move(args);
}

// This and the five methods after it differ only in the slot they name. Each adds a UIListener
// when the object has none, and from then on that object handles drags too.
void SimpleMono::OnClick(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onClick, std::move(callback), std::move(args));
}
void SimpleMono::OnClickDown(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onClickDown, std::move(callback), std::move(args));
}
void SimpleMono::OnClickUp(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onClickUp, std::move(callback), std::move(args));
}
void SimpleMono::OnBeginDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onBeginDrag, std::move(callback), std::move(args));
}
void SimpleMono::OnDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onDrag, std::move(callback), std::move(args));
}
void SimpleMono::OnEndDrag(Engine::GameObject* go, UIListener::Callback callback, ObjectArgs args) {
    SetListener(go, &UIListener::onEndDrag, std::move(callback), std::move(args));
}

} // namespace VantaFramework
