#include "engine/platform/text_input_events.h"

#include "engine/ui/input_field.h"

#include <SDL.h>

namespace Engine {

bool FeedTextInput(World& world, const SDL_Event& event) {
    TextInput& input = TextInput::Of(world);
    if (!input.focused()) return false;
    switch (event.type) {
    case SDL_TEXTINPUT: input.Type(event.text.text); return true;
    case SDL_TEXTEDITING: input.Compose(event.edit.text); return true;
    case SDL_KEYDOWN:
        if (event.key.keysym.scancode != SDL_SCANCODE_BACKSPACE) return false;
        input.Backspace();
        return true;
    default: return false;
    }
}

} // namespace Engine
