#pragma once

union SDL_Event;

namespace Engine {

class Window;
class World;

/// Hands the window's text events to the world's focused input field: typed and input-method
/// text (SDL_TEXTINPUT), the input method's unfinished word (SDL_TEXTEDITING, and
/// SDL_TEXTEDITING_EXT for a word too long for the event) and Backspace. True when the event was
/// taken by a field, so that game keys do not act on it as well.
bool FeedTextInput(World& world, const SDL_Event& event);

/// The window takes text only while a field of `world` is focused, with the input method's
/// candidate list next to that field; otherwise every key is the game's (an active input method
/// would swallow the fighter's keys into a word). `window` must outlive the world's text input.
void ConnectTextInput(World& world, const Window& window);

} // namespace Engine
