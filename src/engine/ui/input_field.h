#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Text;

/// A one-line text field: a click focuses it, and typed text (the window's text input, which
/// includes what an input method commits) goes to the focused field. While an input method is
/// composing, the unfinished text shows after the field's text but is not part of it. Control
/// characters are never taken in; `characterLimit` counts code points. The field shows its text
/// as typed: its label reads no rich-text tags.
class InputField : public Component, public PointerClickHandler {
public:
    Text* textComponent() const { return m_TextComponent.get(); }
    void SetTextComponent(Text* text);

    const std::string& text() const { return m_Text; }
    /// Replaces the text (cut to the limit, control characters dropped) and tells listeners.
    void SetText(std::string_view text);
    /// 0: no limit.
    int characterLimit = 0;
    UIEvent<const std::string&>& onValueChanged() { return m_OnValueChanged; }

    bool isFocused() const;
    void Focus();
    /// An input method's word is being composed (shown, not yet typed).
    bool composing() const { return !m_Composition.empty(); }

    void OnPointerClick(PointerEventData& event) override;
    void OnDisable() override;

private:
    friend class TextInput;
    void Insert(std::string_view typed);
    void Backspace();
    void SetComposition(std::string_view composing);
    void Refresh();

    Ref<Text> m_TextComponent;
    std::string m_Text;
    std::string m_Composition;
    UIEvent<const std::string&> m_OnValueChanged;
};

/// The world's keyboard text: the window feeds what it receives, and it goes to the focused
/// input field, if any.
class TextInput final : public WorldSubsystem {
public:
    /// Told of every change of focus (nullptr: none), so the platform takes text, and places the
    /// input method's candidates, only while a field wants them.
    using FocusHook = std::function<void(InputField* focused)>;

    static TextInput& Of(World& world);

    InputField* focused() const { return m_Focused.get(); }
    /// The platform was last told that a field takes text.
    bool platformTaking() const { return m_PlatformTaking; }
    void Focus(InputField* field);
    void Blur() { Focus(nullptr); }
    void SetFocusHook(FocusHook hook) { m_FocusHook = std::move(hook); }

    /// Committed text (a key's character, or an input method's finished word).
    void Type(std::string_view utf8);
    /// An input method's unfinished text; empty when composition ends.
    void Compose(std::string_view utf8);
    /// Deletes the last character, unless a word is being composed: the input method edits that.
    void Backspace();

private:
    Ref<InputField> m_Focused;
    FocusHook m_FocusHook;
    bool m_PlatformTaking = false;
};

} // namespace Engine
