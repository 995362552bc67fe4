/*
 * Keeps the text of input fields and routes the world's keyboard input to the one that has focus.
 * TextInput holds the focus and passes typed, composed and deleted text to that field; with none
 * focused the input is dropped. Edits to the committed text go through SetText, which cleans it,
 * updates the label and tells listeners.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

/// The text without control characters and broken sequences, at most `limit` code points
/// (0: any number).
std::u32string Clean(std::string_view utf8, size_t limit) {
    std::u32string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        // Line breaks and the Unicode line and paragraph separators go too, keeping the field to
        // one line. Dropped characters do not count towards the limit.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD || c == 0x2028 || c == 0x2029) continue;
        if (limit && out.size() >= limit) break;
        out += c;
    }
    return out;
}

} // namespace

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    // A typed "<b>" is text, not a tag.
    if (text) text->SetSupportRichText(false);
    Refresh();
}

void InputField::SetText(std::string_view text) {
    std::string clean = EncodeUtf8(Clean(text, static_cast<size_t>(characterLimit > 0 ? characterLimit : 0)));
    // Listeners hear only real changes, but the label is still refreshed: typing at the limit
    // leaves the text equal while Insert has just cleared the composed word.
    if (clean == m_Text) {
        Refresh();
        return;
    }
    m_Text = std::move(clean);
    Refresh();
    m_OnValueChanged.Invoke(m_Text);
}

bool InputField::isFocused() const { return TextInput::Of(world()).focused() == this; }

void InputField::Focus() { TextInput::Of(world()).Focus(this); }

void InputField::OnPointerClick(PointerEventData& /*event*/) { Focus(); }

void InputField::OnDisable() {
    // Checked first so that disabling one field does not take focus from another.
    if (isFocused()) TextInput::Of(world()).Blur();
}

void InputField::Insert(std::string_view typed) {
    m_Composition.clear();
    SetText(m_Text + std::string(typed));
}

void InputField::Backspace() {
    // Works on code points, so a character of several bytes is removed whole.
    std::u32string points = DecodeUtf8(m_Text);
    if (points.empty()) return;
    points.pop_back();
    SetText(EncodeUtf8(points));
}

void InputField::SetComposition(std::string_view composing) {
    // No limit here; it applies once the word is committed through Insert.
    m_Composition = EncodeUtf8(Clean(composing, 0));
    Refresh();
}

void InputField::Refresh() {
    if (Text* shown = m_TextComponent.get()) shown->SetText(m_Text + m_Composition);
}

TextInput& TextInput::Of(World& world) { return world.GetOrAddSubsystem<TextInput>(); }

void TextInput::Focus(InputField* field) {
    InputField* old = m_Focused.get();
    if (old && old != field) old->SetComposition("");
    // Set before the hook runs, so a hook asking for the focused field gets the new one.
    m_Focused = field;
    // Also when a focused field was destroyed without letting go: the platform still takes text.
    if (m_FocusHook && (old != field || m_PlatformTaking != (field != nullptr))) m_FocusHook(field);
    m_PlatformTaking = field != nullptr;
}

void TextInput::Type(std::string_view utf8) {
    if (InputField* field = m_Focused.get()) field->Insert(utf8);
}

void TextInput::Compose(std::string_view utf8) {
    if (InputField* field = m_Focused.get()) field->SetComposition(utf8);
}

void TextInput::Backspace() {
    InputField* field = m_Focused.get();
    if (field && !field->composing()) field->Backspace();
}

} // namespace Engine
