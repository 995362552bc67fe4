#pragma once

namespace Scrapfur {

/// Device vibration for the player's rocket shots: the world's vibration device shakes (on the
/// desktop, a connected game controller rumbles) unless the settings' vibration switch is on.
/// Headless, nothing shakes; the requests of the current run are counted either way.
class Vibration {
public:
    static void Vibrate();
    static int requestCount();
};

} // namespace Scrapfur
