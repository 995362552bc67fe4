#pragma once

namespace Scrapfur {

/// Device vibration for the player's rocket shots. Headless, nothing shakes; the requests of the
/// current run are counted.
class Vibration {
public:
    static void Vibrate();
    static int requestCount();
};

} // namespace Scrapfur
