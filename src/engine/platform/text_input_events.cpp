/*
 * Routes SDL text events to the focused field and switches SDL's text input on and off as focus
 * moves. ConnectTextInput installs the focus hook, which places the input method beside the field;
 * FeedTextInput then passes events on while a field has focus. Both reach the same TextInput
 * through the world.
 */
#include "engine/platform/text_input_events.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/window.h"
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The field's rectangle in window points, where the input method puts its candidates.
SDL_Rect FieldRect(const InputField& field, const Window& window) {
    Vector3 corners[4];
    field.gameObject()->rectTransform()->GetWorldCorners(corners);
    const Vector2 a = window.ScreenToWindow({corners[0].x, corners[0].y});
    const Vector2 b = window.ScreenToWindow({corners[2].x, corners[2].y});
    // Screen y runs up and window y down, so the upper corner has the smaller y here; min and abs
    // give top-left and size whichever corner comes first.
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(std::abs(b.x - a.x))), static_cast<int>(std::lround(std::abs(b.y - a.y)))};
}

} // namespace

bool FeedTextInput(World& world, const SDL_Event& event) {
    TextInput& input = TextInput::Of(world);
    // A focused field that went away without letting go.
    if (!input.focused() && input.platformTaking()) input.Blur();
    if (event.type == SDL_TEXTEDITING_EXT) {
        // Its text is ours to free, taken or not.
        const bool taken = input.focused() != nullptr;
        if (taken && event.editExt.text) input.Compose(event.editExt.text);
        SDL_free(event.editExt.text);
        return taken;
    }
    if (!input.focused()) return false;
    switch (event.type) {
    case SDL_TEXTINPUT: input.Type(event.text.text); return true;
    case SDL_TEXTEDITING: input.Compose(event.edit.text); return true;
    case SDL_KEYDOWN:
        // Other keys stay with the game; a held Backspace repeats, as key.repeat is not looked at.
        if (event.key.keysym.scancode != SDL_SCANCODE_BACKSPACE) return false;
        input.Backspace();
        return true;
    default: return false;
    }
}

void ConnectTextInput(World& world, const Window& window) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // SDL can start with text input already on, so it is stopped until a field takes focus.
    SDL_StopTextInput();
    TextInput::Of(world).SetFocusHook([&window](InputField* field) {
        if (!field) {
            SDL_StopTextInput();
            return;
        }
        SDL_Rect rect = FieldRect(*field, window);
        // Set before text input starts, so the candidates open at this field.
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    });
}

} // namespace Engine
