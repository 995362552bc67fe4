#pragma once

#include "data/settings/control_bindings.h"

namespace Scrapfur {

/// How the player's gun finds its direction.
enum class AimMode {
    Auto = 0,  // at the weakest enemy in reach, as the bots aim
    Mouse = 1, // at the mouse pointer, or along a controller's right stick
};

/// The desktop options of the settings panel's second page, stored under keys of their own
/// beside the sound switches (no prefix): a save written before they existed simply lacks the
/// keys and every option reads its default. Each change is written to the file at once.
class PlayerOptions {
public:
    static constexpr const char* kAimModeKey = "AimMode";
    static constexpr const char* kColourBlindKey = "ColourBlindTeams";
    static constexpr const char* kBindingsKey = "ControlBindings";

    /// A stored value outside the modes reads Auto.
    static AimMode aimMode();
    static void SetAimMode(AimMode mode);

    /// The team colours that stay apart under colour-vision deficiencies, with shape marks.
    static bool colourBlindTeams();
    static void SetColourBlindTeams(bool on);

    /// The stored bindings; a stored text that cannot be read gives the defaults, logged once
    /// (the text stays in the store until the next change replaces it).
    static ControlBindings bindings();
    static void SetBindings(const ControlBindings& bindings);
};

} // namespace Scrapfur
