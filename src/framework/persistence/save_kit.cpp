/*
 * Keeps the key prefix and the active kit in one shared state, through which the static save calls
 * pass.
 */
#include "framework/persistence/save_kit.h"

#include "framework/persistence/player_prefs_save_kit.h"

namespace VantaFramework {
namespace {

struct Facade {
    std::string prefix;
    std::unique_ptr<ISaveKit> kit = std::make_unique<PlayerPrefsSaveKit>();
};

Facade& State() {
    // Built on the first call, so the default kit binds to the store that is current then.
    static Facade facade;
    return facade;
}

} // namespace

const std::string& SaveKit::Prefix() { return State().prefix; }

void SaveKit::SetPrefix(std::string prefix) { State().prefix = std::move(prefix); }

// The reference is good only until the next SetKit or Reset, which destroys the kit.
ISaveKit& SaveKit::Kit() { return *State().kit; }

void SaveKit::SetKit(std::unique_ptr<ISaveKit> kit) {
    State().kit = kit ? std::move(kit) : std::make_unique<PlayerPrefsSaveKit>();
}

void SaveKit::Reset() {
    SetPrefix("");
    SetKit(nullptr);
}

} // namespace VantaFramework
