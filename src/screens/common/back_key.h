#pragma once

namespace Scrapfur {

/// The device back key (Esc) inside the game's screens: the topmost popup or menu panel (the
/// Top, then the Middle layer) closes through its own close button, so it closes exactly as a
/// click would close it, sounds and messages included. True when a panel took the key.
bool CloseTopPanel();

/// True when CloseTopPanel would close something.
bool HasPanelToClose();

} // namespace Scrapfur
