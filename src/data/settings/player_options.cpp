/*
 * Reads and writes the player's options straight through SaveKit, with a fallback for a missing
 * key. The key bindings are also cached in parsed form, since they are stored as text.
 */
#include "data/settings/player_options.h"

#include "engine/core/log.h"
#include "framework/persistence/save_kit.h"

#include <string>

namespace Scrapfur {

using VantaFramework::SaveKit;

AimMode PlayerOptions::aimMode() {
    return SaveKit::GetInt(kAimModeKey, 0) == static_cast<int>(AimMode::Mouse) ? AimMode::Mouse : AimMode::Auto;
}

void PlayerOptions::SetAimMode(AimMode mode) {
    SaveKit::SetInt(kAimModeKey, static_cast<int>(mode));
    SaveKit::Save();
}

bool PlayerOptions::colourBlindTeams() { return SaveKit::GetBool(kColourBlindKey, false); }

void PlayerOptions::SetColourBlindTeams(bool on) {
    SaveKit::SetBool(kColourBlindKey, on);
    SaveKit::Save();
}

ControlBindings PlayerOptions::bindings() {
    // Read on every key press: the last text read is kept so a damaged one is logged once.
    static std::string lastText;
    static ControlBindings lastBindings = ControlBindings::Defaults();
    if (!SaveKit::HasKey(kBindingsKey)) return ControlBindings::Defaults();
    std::string text = SaveKit::GetString(kBindingsKey, "");
    // Comparing the text, rather than having SetBindings clear the cache, picks up a change from
    // whichever caller stored it.
    if (text == lastText) return lastBindings;
    std::string problem;
    std::optional<ControlBindings> stored = ControlBindings::Parse(text, &problem);
    if (!stored) Engine::Log::Warning("Stored key bindings ignored (" + problem + "): the default keys apply");
    lastBindings = stored.value_or(ControlBindings::Defaults());
    // Remembered after a failed Parse too, together with the defaults, so the next read of the
    // same text neither parses nor warns again.
    lastText = std::move(text);
    return lastBindings;
}

void PlayerOptions::SetBindings(const ControlBindings& bindings) {
    SaveKit::SetString(kBindingsKey, bindings.ToText());
    SaveKit::Save();
}

} // namespace Scrapfur
