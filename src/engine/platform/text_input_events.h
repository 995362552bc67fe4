#pragma once

union SDL_Event;

namespace Engine {

class World;

/// Hands the window's text events to the world's focused input field: typed and input-method
/// text (SDL_TEXTINPUT), the input method's unfinished word (SDL_TEXTEDITING) and Backspace.
/// True when the event was taken by a field, so that game keys do not act on it as well.
bool FeedTextInput(World& world, const SDL_Event& event);

} // namespace Engine
