#pragma once

namespace Vanta {

/// What the demo channel's rewarded videos do.
enum class DemoVideoMode {
    Available,   // every video plays its count-down and rewards
    Unavailable, // GetVideoFlag is false: the game shows "暂无广告"
    AlwaysFail,  // a video is offered but always fails, as one closed early
};

/// How the demo channel behaves on the desktop; the app maps its command-line options here.
struct DemoSdkSettings {
    DemoVideoMode video = DemoVideoMode::Available;
    /// Length of a video in real seconds (a paused game does not hold the advertisement).
    float videoSeconds = 3.0f;
    /// Whether interstitials are ready (GetIntersFlag).
    bool interstitials = true;

    /// The settings of this run; the run's end restores the defaults.
    static const DemoSdkSettings& Current();
    /// Replaces them for this run. A length below 0 or not a number becomes 0 with a warning.
    /// Call it once the run's World exists, as the other command-line settings are applied.
    static void Set(DemoSdkSettings settings);
};

} // namespace Vanta
